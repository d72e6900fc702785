#pragma once
// The door between the host and an application module: the module exports
//     extern "C" KxRx::AppRetCode kxrxEntryPoint(KxRx::AppMsgCode message, void* appId);
// and the host calls it on its main thread. The enums have int as their underlying type, so
// codes outside the named ones pass through unchanged and a module can ignore them.
namespace KxRx {

enum AppMsgCode : int {
    kNullMsg = 0,
    kInitAppMsg = 1,        // load: appId identifies the module from now on
    kUnloadAppMsg = 2,      // unload
    kDependencyMsg = 10,    // another module depends on this one: lock it against unloading
    kNoDependencyMsg = 11,  // that dependency is gone: unlock it
};

enum AppRetCode : int {
    kRetOK = 0,
    kRetError = 3,
};

}  // namespace KxRx

using KxRxEntryPointFunction = KxRx::AppRetCode (*)(KxRx::AppMsgCode message, void* appId);

// The name under which a module exports its entry point.
inline constexpr char kKxRxEntryPointName[] = "kxrxEntryPoint";
