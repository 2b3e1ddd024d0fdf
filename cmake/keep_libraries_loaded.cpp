// Linked into the sanitizer build only. A driver that is unloaded takes its globals with it, and all that they pointed
// at is then reported as leaked, from a module that can no longer be named.
extern "C" int dlclose(void* /*library*/) noexcept {
    return 0;
}
