#pragma once

#include <QObject>

#include "vetrix/IVetrixControl.h"

namespace vetrix {

// The plug-in's root object, which the host gets from the plug-in loader: it makes controls of the one class.
class CVetrixFactory : public QObject, public IVetrixClassFactory {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID VetrixClassFactory_iid FILE "vetrix.json")
    Q_INTERFACES(vetrix::IVetrixClassFactory)

public:
    IVetrixControl* CreateInstance(const QString& classId, QWidget* parent) override;
    void LockServer(bool lock) override;
};

}  // namespace vetrix
