# Cross-compiling for 64-bit ARM Linux with Debian's gcc-aarch64-linux-gnu. The libraries come from
# Debian's arm64 packages unpacked into ALLEYPAW_SYSROOT (scripts/cross-arm64 lays one out); the C and
# C++ runtime come from the cross compiler itself, so the sysroot holds no libc of its own.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)
# Debian's multiarch folders: <sysroot>/usr/lib/aarch64-linux-gnu and its cmake/ and pkgconfig/.
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)

set(ALLEYPAW_SYSROOT "$ENV{ALLEYPAW_SYSROOT}" CACHE PATH "Unpacked arm64 packages to build against")
if(ALLEYPAW_SYSROOT)
  set(CMAKE_FIND_ROOT_PATH ${ALLEYPAW_SYSROOT})
  # pkg-config reads only the sysroot's files and puts the sysroot before every path they name.
  set(ENV{PKG_CONFIG_SYSROOT_DIR} ${ALLEYPAW_SYSROOT})
  set(ENV{PKG_CONFIG_LIBDIR}
      "${ALLEYPAW_SYSROOT}/usr/lib/aarch64-linux-gnu/pkgconfig:${ALLEYPAW_SYSROOT}/usr/share/pkgconfig")
  # Debian keeps a library's machine-specific headers (openssl/opensslconf.h and the like) apart.
  set(CMAKE_C_STANDARD_INCLUDE_DIRECTORIES ${ALLEYPAW_SYSROOT}/usr/include/aarch64-linux-gnu)
  set(CMAKE_CXX_STANDARD_INCLUDE_DIRECTORIES ${ALLEYPAW_SYSROOT}/usr/include/aarch64-linux-gnu)
  # The libraries' own dependencies are found there too when the game is linked, PulseAudio's private
  # library included (libpulse finds it through a run path that names the target machine's /usr).
  set(arch_lib ${ALLEYPAW_SYSROOT}/usr/lib/aarch64-linux-gnu)
  string(JOIN " " CMAKE_EXE_LINKER_FLAGS_INIT -Wl,-rpath-link,${arch_lib} -Wl,-rpath-link,${arch_lib}/pulseaudio
         -Wl,-rpath-link,${ALLEYPAW_SYSROOT}/lib/aarch64-linux-gnu)
endif()

# Programs run on the build machine; libraries and headers come from the sysroot only. Packages may
# also be the build machine's: header-only ones (nlohmann_json, CLI11) are the same on every machine.
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE BOTH)
