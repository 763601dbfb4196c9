/*
 * Makes controls for the one class id, compared without regard to case, and hands the host's locks
 * to the module's count.
 */
#include "vetrix/control/CVetrixFactory.h"

#include "vetrix/control/CVetrixControl.h"
#include "vetrix/control/VetrixModule.h"

namespace vetrix {

IVetrixControl* CVetrixFactory::CreateInstance(const QString& classId, QWidget* parent) {
    if (classId.compare(QLatin1String(kVetrixControlClassId), Qt::CaseInsensitive) != 0) return nullptr;
    return new CVetrixControl(parent);
}

void CVetrixFactory::LockServer(bool lock) {
    VetrixModule::Lock(lock);
}

}  // namespace vetrix
