// An accessibility module of another build, for the program to refuse: its
// entry knows no version of the interface, as one of another version knows
// none but its own, and refuses every program; the entry of the builds
// before the versioned interface hands back what no program can use (one
// that calls it crashes).
extern "C" __attribute__((visibility("default"))) void* NimbrelAccessibilityEntry(unsigned,
                                                                                  const void*) {
    return nullptr;
}

extern "C" __attribute__((visibility("default"))) void* NimbrelAccessibilityModule() {
    return reinterpret_cast<void*>(1);
}
