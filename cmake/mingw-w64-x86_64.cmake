# Cross-building for 64-bit Windows with Debian's mingw-w64 (the -posix compilers,
# whose std::thread and std::mutex are those of winpthreads), and running what is
# built under Wine.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
# No register allocation across calls (-fipa-ra): with it, GCC lets a caller keep
# values in registers that its own copy of an inline function leaves alone, but
# the linker keeps one copy of each such function from whichever object comes
# first, compiled by another library with other options, which may use those
# registers. The static Qt's QTemporaryDir crashed that way in the clock's tests,
# in std::mt19937's copy from the program's own code. Every library linked into
# the programs (Qt, ICU, GoogleTest, the program itself) is built with this.
set(CMAKE_C_FLAGS_INIT -fno-ipa-ra)
set(CMAKE_CXX_FLAGS_INIT -fno-ipa-ra)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
# Self-contained programs: no MinGW run-time DLLs to carry beside them.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
set(CMAKE_CROSSCOMPILING_EMULATOR wine)
