# 64-bit ARM handhelds: Debian's aarch64 cross compiler against the arm64
# target root that scripts/cross-build.sh makes.
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(GROVETIDE_TRIPLE aarch64-linux-gnu)
set(GROVETIDE_DEBIAN_ARCH arm64)
set(GROVETIDE_QEMU qemu-aarch64)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
