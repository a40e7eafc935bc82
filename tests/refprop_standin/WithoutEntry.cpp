// A shared library that is not the property library: it lacks the entry point REFP32.
extern "C" __attribute__((visibility("default"))) int StandInWithoutEntry() {
    return 0;
}
