// Built into every executable of a sanitizer build: the sanitizers' settings and the
// leak suppressions, so a test, a fuzz target or the program run by hand behaves as
// under ctest, with no environment to set. The environment's *_OPTIONS still win.
extern "C" {

const char* __asan_default_options() { return "detect_leaks=1"; }

const char* __ubsan_default_options() { return "print_stacktrace=1:halt_on_error=1"; }

const char* __lsan_default_options() { return "print_suppressions=0"; }

// Leaks of system libraries that no code of ours can free.
const char* __lsan_default_suppressions()
{
    // fontconfig keeps its font cache and patterns for the life of the process; the
    // ODBC drivers of SQLite and PostgreSQL keep what they allocate per environment, and
    // unixODBC's ini library the entries it has read;
    // D-Bus, which Qt's X11 platform opens, keeps a message buffer.
    return "leak:libfontconfig.so\n"
           "leak:libdbus-1.so\n"
           "leak:libodbcinst.so\n"
           "leak:libsqlite3odbc.so\n"
           "leak:psqlodbcw.so\n";
}

}  // extern "C"
