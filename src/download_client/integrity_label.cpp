#include "download_client/integrity_label.h"

#include <aclapi.h>
#include <sddl.h>

#include "foundation/handles.h"

namespace quarven {

bool set_low_integrity_label(HANDLE object) {
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    if (!ConvertStringSecurityDescriptorToSecurityDescriptorW(
            L"S:(ML; ; NW; ; ; LW)", SDDL_REVISION_1, &descriptor, nullptr)) {
        return false;
    }
    const unique_local owner(descriptor);
    PACL label = nullptr;
    BOOL present, defaulted;
    return GetSecurityDescriptorSacl(descriptor, &present, &label, &defaulted) &&
           SetSecurityInfo(object, SE_KERNEL_OBJECT, LABEL_SECURITY_INFORMATION, nullptr, nullptr,
                           nullptr, label) == ERROR_SUCCESS;
}

}  // namespace quarven
