#include "widgets/CPropertyPOSDlg.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

#include "platform/ui/Prompt.h"
#include "widgets/Ids.h"
#include "widgets/POSMenus.h"

namespace widgets {

CPropertyPOSDlg::CPropertyPOSDlg(QWidget* anchor, QPoint offset, QWidget* owner, const QString& corpusName)
    : CPropertyDlg(anchor, offset, owner), corpusName_(corpusName), list_(new QPushButton(QStringLiteral("List"))) {
    list_->setObjectName(IdName(ids::property_dialog::kPosList));
    list_->setToolTip(QStringLiteral("Choose a part of speech"));
    list_->setAutoDefault(false);
    Controls()->addWidget(list_);
    connect(list_, &QPushButton::clicked, this, &CPropertyPOSDlg::ShowList);
}

void CPropertyPOSDlg::ShowList() {
    const QString asked = corpusName_;
    if (!HasPOSMenu(corpusName_) && HasPOSMenu(kDefaultPOSList)) corpusName_ = kDefaultPOSList;
    if (!HasPOSMenu(corpusName_)) {
        platform::ui::Prompt::Message(QMessageBox::NoIcon, QStringLiteral("POSList not defined for \"%1\"").arg(asked),
                                      QMessageBox::Ok, this);
        return;
    }
    QMenu* menu = BuildPOSMenu(corpusName_, this);
    connect(menu, &QMenu::triggered, this, [this](QAction* action) { ChoosePath(action->data().toInt()); });
    connect(menu, &QMenu::aboutToHide, menu, &QObject::deleteLater);
    menu->setObjectName(QStringLiteral("POSMenu"));
    menu->popup(list_->mapToGlobal(QPoint(0, 0)));
}

void CPropertyPOSDlg::ChoosePath(int leaf) {
    QString path = POSPath(corpusName_, leaf);
    if (path.contains(u'*')) {
        path.prepend(u'^');
        RegularExpressionBox()->setChecked(true);
    }
    Edit()->setText(path);
    Edit()->setFocus();
}

}  // namespace widgets
