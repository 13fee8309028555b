# Fuzz build: one libFuzzer program per input format of the portable logic,
# the logic itself instrumented for coverage and checked by the address and
# undefined-behaviour sanitizers. scripts/fuzz builds and runs them.
set(FUZZ_FLAGS -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
target_compile_options(vantrel_core PRIVATE ${FUZZ_FLAGS})

file(GLOB FUZZ_TARGET_SOURCES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/fuzz/fuzz_*.cpp)
foreach(source ${FUZZ_TARGET_SOURCES})
    get_filename_component(name ${source} NAME_WE)
    add_executable(${name} ${source} ${PROJECT_SOURCE_DIR}/tests/support/iconv_text_codec.cpp)
    target_compile_options(${name} PRIVATE ${FUZZ_FLAGS})
    target_link_options(${name} PRIVATE -fsanitize=fuzzer,address,undefined)
    target_link_libraries(${name} PRIVATE vantrel_core vantrel_test_support)
endforeach()
