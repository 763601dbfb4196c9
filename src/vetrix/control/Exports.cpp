// The library's four exports, for a caller that resolves them by name.

#include <QString>

#include <dlfcn.h>

#include "vetrix/control/CVetrixFactory.h"
#include "vetrix/control/Registration.h"
#include "vetrix/control/VetrixModule.h"

namespace {

// Asks the dynamic loader which loaded object contains this very function, which gives the
// library's own file. The result is empty when the lookup fails.
QString LibraryPath() {
    Dl_info info{};
    if (dladdr(reinterpret_cast<void*>(&LibraryPath), &info) == 0 || !info.dli_fname) return {};
    return QString::fromLocal8Bit(info.dli_fname);
}

}  // namespace

extern "C" {

Q_DECL_EXPORT long DllCanUnloadNow() {
    return vetrix::VetrixModule::CanUnload() ? vetrix::kVetrixOk : vetrix::kVetrixFalse;
}

// The factory of the one class; it lives as long as the library.
Q_DECL_EXPORT long DllGetClassObject(const char* classId, void** factory) {
    if (!factory) return vetrix::kVetrixClassNotAvailable;
    *factory = nullptr;
    // The output is already null here, so a caller with a wrong or missing class id does not keep
    // an old pointer.
    if (!classId ||
        QString::fromLatin1(classId).compare(QLatin1String(vetrix::kVetrixControlClassId), Qt::CaseInsensitive) != 0) {
        return vetrix::kVetrixClassNotAvailable;
    }
    // Built on the first call that gets this far and shared by later ones; the caller must not
    // delete it. The cast to the interface matters, because the object is also a QObject and the
    // void pointer carries no type to adjust by.
    static vetrix::CVetrixFactory instance;
    *factory = static_cast<vetrix::IVetrixClassFactory*>(&instance);
    return vetrix::kVetrixOk;
}

Q_DECL_EXPORT long DllRegisterServer() {
    const QString path = LibraryPath();
    // An empty path counts as a failure before anything is written, so no entry can name an empty
    // library path.
    return !path.isEmpty() && vetrix::Registration::Register(path) ? vetrix::kVetrixOk
                                                                   : vetrix::kVetrixRegistrationFailed;
}

Q_DECL_EXPORT long DllUnregisterServer() {
    return vetrix::Registration::Unregister() ? vetrix::kVetrixOk : vetrix::kVetrixRegistrationFailed;
}

}  // extern "C"
