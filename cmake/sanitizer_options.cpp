// The options every program of the sanitizer builds starts with (the
// variable ASAN_OPTIONS still overrides them).
//
// intercept_tls_get_addr=0: the runtime's __tls_get_addr interceptor takes a
// dynamic TLS block that glibc (2.25 and later) allocates with malloc for
// one with glibc 2.19's header whenever the block happens to start 16 bytes
// into a page, and reads the two words before it as the block's place and
// length. The leak check at the end of the program then scans that made-up
// range and its tracer dies of SIGSEGV, after a run that passed, as often as
// the heap happens to lay the block there: a busy machine shifts it. The
// blocks are scanned all the same, as allocations of the dynamic linker,
// which the leak check counts as reachable and reads.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }
