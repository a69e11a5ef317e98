// The sanitizer build's own defaults, compiled into its program and its test
// programs only, so that they end clean when started by hand or by any tool,
// with no options in the environment (options given there still apply, and
// a suppressions file given there adds to these).
//
// Fontconfig keeps its configuration and the fonts it matched (for Xft,
// under FLTK) for the life of the process and lets them go only at exit,
// which LeakSanitizer reports as leaks. The suppressions name libraries, so a
// leak of ours is still reported; a leak allocated inside fontconfig has a
// stack that often ends in it, as it keeps no frame pointers.

extern "C" {

const char* __lsan_default_suppressions();
const char* __lsan_default_options();

const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n"
           // The accessibility bridge keeps its copies of the application's
           // names when no accessibility bus answers it.
           "leak:libatk-bridge-2.0.so\n";
}

// The list of the suppressions that matched is not printed: a clean end
// prints nothing.
const char* __lsan_default_options() {
    return "print_suppressions=0";
}
}
