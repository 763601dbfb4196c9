/*
 * Builds the row of controls and turns their Qt signals into the panel's own, so that the frame
 * never has to connect to a single slider or button. The two Make helpers run from the initializer
 * list, name each control by its id and give it the panel as parent. The starting values are set
 * before the signals are connected, so building the panel reports no change.
 */
#include "quillo/CDlgCommand.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QSlider>
#include <QToolButton>

#include "quillo/Ids.h"

// The pictures live in this library, so they are registered before the first control needs one.
static void InitIcons() {
    // The macro declares a function at the place where it is used, so it must stay outside any
    // namespace; inside one, the linker would look for a function that does not exist.
    Q_INIT_RESOURCE(quillo);
}

namespace quillo {

CDlgCommand::CDlgCommand(QWidget* parent)
    : QWidget(parent),
      horizontal_(MakeSlider(ids::kHorizontalSpacing)),
      vertical_(MakeSlider(ids::kVerticalSpacing)),
      details_(new QCheckBox(QStringLiteral("Show &Details"), this)),
      snap_(MakeButton(ids::kSnap, QStringLiteral("Snap"), QStringLiteral("snap"),
                       QStringLiteral("Copy the whole tree to the clipboard"))),
      close_(
          MakeButton(ids::kClose, QStringLiteral("Close"), QStringLiteral("close"), QStringLiteral("Close Quillo"))) {
    setObjectName(widgets::IdName(ids::kCommandPanel));
    details_->setObjectName(widgets::IdName(ids::kShowDetails));
    // Matches a new drawer, which also starts with the details on.
    details_->setChecked(true);
    details_->setToolTip(QStringLiteral("Show all seven values in each box"));

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(8, 4, 8, 4);
    const auto label = [this](int id, const QString& text, QSlider* slider) {
        auto* name = new QLabel(text, this);
        name->setObjectName(widgets::IdName(id));
        name->setBuddy(slider);
        return name;
    };
    layout->addWidget(label(ids::kHorizontalLabel, QStringLiteral("Rx"), horizontal_));
    // Both sliders have stretch 1, so they share the spare width equally while the other controls
    // keep their size.
    layout->addWidget(horizontal_, 1);
    layout->addSpacing(12);
    layout->addWidget(label(ids::kVerticalLabel, QStringLiteral("Ry"), vertical_));
    layout->addWidget(vertical_, 1);
    layout->addSpacing(12);
    layout->addWidget(details_);
    layout->addSpacing(12);
    layout->addWidget(snap_);
    layout->addWidget(close_);

    connect(horizontal_, &QSlider::valueChanged, this, &CDlgCommand::horizontalMoved);
    connect(vertical_, &QSlider::valueChanged, this, &CDlgCommand::verticalMoved);
    connect(details_, &QCheckBox::toggled, this, &CDlgCommand::detailsToggled);
    connect(snap_, &QToolButton::clicked, this, &CDlgCommand::snapPressed);
    connect(close_, &QToolButton::clicked, this, &CDlgCommand::closePressed);
}

QToolButton* CDlgCommand::MakeButton(int id, const QString& text, const QString& icon, const QString& tip) {
    // Registered here because the buttons are made in the initializer list, before the
    // constructor's body runs.
    InitIcons();
    auto* button = new QToolButton(this);
    button->setObjectName(widgets::IdName(id));
    button->setText(text);
    button->setIcon(QIcon(QStringLiteral(":/quillo/icons/%1.svg").arg(icon)));
    button->setIconSize(QSize(20, 20));
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button->setToolTip(tip);
    button->setAutoRaise(true);
    return button;
}

QSlider* CDlgCommand::MakeSlider(int id) {
    auto* slider = new QSlider(Qt::Horizontal, this);
    slider->setObjectName(widgets::IdName(id));
    // The range comes before the value: a new slider ends at 99 and would cut 100 down to that.
    slider->setRange(1, 500);
    // Position 100 stands for the factor 1.0 that a new drawer starts with; a page step of 10
    // changes it by 0.1.
    slider->setValue(100);
    slider->setPageStep(10);
    slider->setMinimumWidth(120);
    slider->setToolTip(id == ids::kHorizontalSpacing ? QStringLiteral("Horizontal spacing")
                                                     : QStringLiteral("Vertical spacing"));
    return slider;
}

}  // namespace quillo
