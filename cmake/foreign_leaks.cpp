// Linked into the sanitizer build only, so that what it reports as leaked is ours.

/// A driver that is unloaded takes its globals with it, and all that they pointed at would count as leaked.
extern "C" int dlclose(void* /*library*/) noexcept {
    return 0;
}

/// D-Bus, which SDL starts for a real window, keeps one buffer to the end.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}
