list(APPEND ZOF_CORE_SOURCES src/icon/Icon.cpp)
