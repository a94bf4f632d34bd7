# 32-bit ARM handhelds (hard float): Debian's armhf cross compiler against
# the armhf target root that scripts/cross-build.sh makes.
set(CMAKE_SYSTEM_PROCESSOR arm)
set(GROVETIDE_TRIPLE arm-linux-gnueabihf)
set(GROVETIDE_DEBIAN_ARCH armhf)
set(GROVETIDE_QEMU qemu-arm)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
