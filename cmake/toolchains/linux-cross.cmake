# Shared by the ARM toolchain files. The target root is a Debian tree unpacked
# by scripts/cross-build.sh into .deps/roots/<arch>-dev (GROVETIDE_TARGET_ROOT
# in the environment names another one). It serves as the compiler's sysroot
# and as pkg-config's, and qemu-user runs the built tests and tools on it.
set(CMAKE_SYSTEM_NAME Linux)

if(DEFINED ENV{GROVETIDE_TARGET_ROOT})
  set(GROVETIDE_TARGET_ROOT "$ENV{GROVETIDE_TARGET_ROOT}")
else()
  get_filename_component(GROVETIDE_TARGET_ROOT
    "${CMAKE_CURRENT_LIST_DIR}/../../.deps/roots/${GROVETIDE_DEBIAN_ARCH}-dev" ABSOLUTE)
endif()
if(NOT EXISTS "${GROVETIDE_TARGET_ROOT}/usr/lib/${GROVETIDE_TRIPLE}")
  message(FATAL_ERROR "No ${GROVETIDE_DEBIAN_ARCH} target root at ${GROVETIDE_TARGET_ROOT}: "
                      "make it with scripts/cross-build.sh")
endif()

set(CMAKE_C_COMPILER ${GROVETIDE_TRIPLE}-gcc)
set(CMAKE_CXX_COMPILER ${GROVETIDE_TRIPLE}-g++)
set(CMAKE_SYSROOT "${GROVETIDE_TARGET_ROOT}")
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# pkg-config reads only the target's .pc files and prefixes their paths.
set(ENV{PKG_CONFIG_LIBDIR}
    "${GROVETIDE_TARGET_ROOT}/usr/lib/${GROVETIDE_TRIPLE}/pkgconfig:${GROVETIDE_TARGET_ROOT}/usr/share/pkgconfig")
set(ENV{PKG_CONFIG_SYSROOT_DIR} "${GROVETIDE_TARGET_ROOT}")
set(ENV{PKG_CONFIG_PATH} "")

# No path of the build machine in the binaries: the same commit builds the
# same game wherever it is cloned.
get_filename_component(GROVETIDE_SOURCE_TOP "${CMAKE_CURRENT_LIST_DIR}/../.." ABSOLUTE)
set(CMAKE_C_FLAGS_INIT "-ffile-prefix-map=${GROVETIDE_SOURCE_TOP}=.")
set(CMAKE_CXX_FLAGS_INIT "-ffile-prefix-map=${GROVETIDE_SOURCE_TOP}=.")

# Test discovery and ctest run the ARM programs through qemu-user.
set(CMAKE_CROSSCOMPILING_EMULATOR ${GROVETIDE_QEMU} -L "${GROVETIDE_TARGET_ROOT}")
