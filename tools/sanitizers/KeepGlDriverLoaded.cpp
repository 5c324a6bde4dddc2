// Linked into the programs of the sanitizer build only: the GL driver stays loaded until the process ends.
//
// Mesa's driver keeps a few allocations in its own globals and does not free them when the GL context's teardown
// unloads it. Once it is unloaded, LeakSanitizer can neither scan those globals nor name the library the
// allocations came from, so the check at exit reports them as leaks that no suppression can match. Kept loaded,
// that memory stays reachable, and anything the driver really loses still names its library for lsan.supp.
#include <dlfcn.h>
#include <link.h>

#include <cstring>

extern "C" int dlclose(void* handle) noexcept {
    static const auto next = reinterpret_cast<int (*)(void*)>(dlsym(RTLD_NEXT, "dlclose"));
    link_map* map = nullptr;
    if (dlinfo(handle, RTLD_DI_LINKMAP, &map) == 0 && map != nullptr && std::strstr(map->l_name, "_dri.so") != nullptr)
        return 0;
    return next(handle);
}
