# Shared by both toolchain files: the triplet is set by the including file.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_C_COMPILER   ${FV_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${FV_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER  ${FV_TRIPLET}-windres)
set(CMAKE_FIND_ROOT_PATH /usr/${FV_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
