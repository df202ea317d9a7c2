// A GL driver keeps memory for the life of the process. Once it is unloaded the leak checker finds nothing that points
// to that memory and reports it, with no name to suppress it by. So under the checker, libraries stay loaded.

#ifdef __SANITIZE_ADDRESS__
extern "C" int dlclose(void* /*library*/) { // NOLINT(readability-identifier-naming)
    return 0;
}
#endif
