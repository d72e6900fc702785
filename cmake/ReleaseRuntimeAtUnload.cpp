// Compiled into every DLL of ours. Each DLL carries its own copy of the statically linked C++
// runtime, and that copy's exception support sets aside an emergency pool of 73 KB at load
// (for exceptions thrown when the heap is exhausted) that nothing frees when the DLL is
// unloaded: a module loaded and unloaded again and again would keep one pool per load.
// Freeing it here, at unload, gives it back.

namespace __gnu_cxx {
// The runtime's own hook that frees the emergency pool; it has no public declaration.
void __freeres() noexcept;
}  // namespace __gnu_cxx

namespace {

struct EmergencyPoolRelease {
    ~EmergencyPoolRelease() { __gnu_cxx::__freeres(); }
};

// Made before every other static object of the DLL, so destroyed after them all: no static
// destructor of ours runs once the pool is gone.
EmergencyPoolRelease release __attribute__((init_priority(101)));

}  // namespace
