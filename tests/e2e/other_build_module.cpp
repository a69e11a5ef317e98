// An accessibility module of another build, for the program to refuse: its
// entry carries another build's identity, and so does the entry of the
// builds before identities. Each hands back what no program can use: one
// that calls it crashes.
extern "C" __attribute__((visibility("default"))) void*
NimbrelAccessibilityModule_0000000000000000() {
    return reinterpret_cast<void*>(1);
}

extern "C" __attribute__((visibility("default"))) void* NimbrelAccessibilityModule() {
    return reinterpret_cast<void*>(1);
}
