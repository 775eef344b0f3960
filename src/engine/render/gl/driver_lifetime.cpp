#if __has_feature(address_sanitizer)
/// Keeps the graphics driver loaded. Unloaded, it would leave its own tables looking like leaks of nobody's.
extern "C" __attribute__((visibility("default"))) int dlclose(void*) {
    return 0;
}
#endif
