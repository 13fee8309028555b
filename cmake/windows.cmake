# Windows build: the product, the Windows-side tests, the end-to-end tests of
# the real program under Wine, and the benchmarks.
enable_language(RC)
add_compile_definitions(UNICODE _UNICODE WIN32_LEAN_AND_MEAN NOMINMAX _WIN32_WINNT=0x0A00 WINVER=0x0A00)

file(GLOB WIN32_SOURCES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/platform/win32/*.cpp)
add_library(vantrel_win32 STATIC ${WIN32_SOURCES})
target_link_libraries(vantrel_win32 PUBLIC vantrel_core gdi32 user32 ole32 oleaut32 uuid shell32 shcore comctl32)

# The hosts of the forms and the wiring of the subsystems to the Windows
# implementations; the entry point alone stays out, so tests and benchmarks
# can drive the hosts.
file(GLOB HOST_SOURCES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/app/win32/*.cpp)
list(FILTER HOST_SOURCES EXCLUDE REGEX "/src/app/win32/main\\.cpp$")
add_library(vantrel_hosts STATIC ${HOST_SOURCES})
target_link_libraries(vantrel_hosts PUBLIC vantrel_win32 oleacc)

add_executable(vantrel_scr WIN32 src/app/win32/main.cpp src/app/vantrel.rc)
target_link_libraries(vantrel_scr PRIVATE vantrel_hosts)
# No link time in the PE header (its time stamp is 0), so that two builds of
# one commit give the same file byte for byte, the header's checksum with it.
# A target's own option, not the toolchain's initial flags: those reach only
# a build folder configured after they were set.
target_link_options(vantrel_scr PRIVATE -municode -Wl,--no-insert-timestamp)
set_target_properties(vantrel_scr PROPERTIES OUTPUT_NAME Vantrel SUFFIX .scr)
file(GLOB ASSET_FILES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/*)
set_source_files_properties(src/app/vantrel.rc PROPERTIES
    OBJECT_DEPENDS "${PROJECT_SOURCE_DIR}/src/app/vantrel.manifest;${PROJECT_SOURCE_DIR}/src/core/resource_ids.h;${ASSET_FILES}")

# Windows-side tests of the platform layer, run under Wine.
file(GLOB WIN32_TEST_SOURCES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/win32/*.cpp)
if(WIN32_TEST_SOURCES)
    # With the program's resources, so that the built-in pictures load.
    add_executable(vantrel_win32_tests ${WIN32_TEST_SOURCES} src/app/vantrel.rc)
    target_link_libraries(vantrel_win32_tests PRIVATE vantrel_hosts vantrel_test_support gtest_main)
    target_compile_definitions(vantrel_win32_tests PRIVATE VANTREL_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
    # A folder that takes no new file is made immutable with the end-to-end
    # drivers' chattr.
    target_sources(vantrel_win32_tests PRIVATE tests/e2e/saver_driver.cpp tests/e2e/folder_browser_driver.cpp
        tests/e2e/settings_files_driver.cpp)
    add_test(NAME win32_tests COMMAND vantrel_win32_tests)
    # The settings file reader against the platform's own, with the system
    # code page 932 (Wine takes it from the locale).
    add_test(NAME win32_tests_cp932 COMMAND vantrel_win32_tests --gtest_filter=PlatformProfileReader.*)
    # A filter that selects no test fails the run instead of passing it.
    set_tests_properties(win32_tests_cp932 PROPERTIES ENVIRONMENT "LC_ALL=ja_JP.UTF-8;VANTREL_CODE_PAGE_932_RUN=1"
        FAIL_REGULAR_EXPRESSION "Running 0 tests")
endif()

# End-to-end tests: drive the real Vantrel.scr on the (virtual) screen.
file(GLOB E2E_TEST_SOURCES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/e2e/*.cpp)
if(E2E_TEST_SOURCES)
    add_executable(vantrel_e2e_tests ${E2E_TEST_SOURCES})
    # The GDI and handle owners of the platform layer.
    target_link_libraries(vantrel_e2e_tests PRIVATE gtest_main vantrel_win32 vantrel_test_support oleacc)
    target_include_directories(vantrel_e2e_tests PRIVATE ${PROJECT_SOURCE_DIR}/src)
    # The sample picture and the preview's thumbnail decoded on the build
    # machine, apart from the program's own loader, for the screen they are
    # compared with.
    find_program(IMAGEMAGICK_CONVERT convert REQUIRED)
    set(SAMPLE_DECODED ${CMAKE_CURRENT_BINARY_DIR}/sample-decoded.ppm)
    set(THUMBNAIL_DECODED ${CMAKE_CURRENT_BINARY_DIR}/thumbnail-decoded.ppm)
    add_custom_command(OUTPUT ${SAMPLE_DECODED}
        COMMAND ${IMAGEMAGICK_CONVERT} ${PROJECT_SOURCE_DIR}/assets/sample.jpg -depth 8 ppm:${SAMPLE_DECODED}
        DEPENDS ${PROJECT_SOURCE_DIR}/assets/sample.jpg VERBATIM)
    add_custom_command(OUTPUT ${THUMBNAIL_DECODED}
        COMMAND ${IMAGEMAGICK_CONVERT} ${PROJECT_SOURCE_DIR}/assets/thumbnail.jpg -depth 8 ppm:${THUMBNAIL_DECODED}
        DEPENDS ${PROJECT_SOURCE_DIR}/assets/thumbnail.jpg VERBATIM)
    # A photo of 100 Mpx (11547 x 8660), made once at build time: a plasma
    # enlarged and given a grain, 21 MB of JPEG that takes the decoder a
    # second or more.
    set(BIG_PHOTO ${CMAKE_CURRENT_BINARY_DIR}/big-photo.jpg)
    add_custom_command(OUTPUT ${BIG_PHOTO}
        COMMAND ${IMAGEMAGICK_CONVERT} -seed 7 -size 2000x1500 plasma:fractal -attenuate 0.6 +noise Uniform
            -filter point -resize 11547x8660! -quality 90 ${BIG_PHOTO}
        VERBATIM)
    add_custom_target(pictures_decoded DEPENDS ${SAMPLE_DECODED} ${THUMBNAIL_DECODED} ${BIG_PHOTO})
    add_dependencies(vantrel_e2e_tests pictures_decoded)
    target_compile_definitions(vantrel_e2e_tests PRIVATE VANTREL_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
        VANTREL_SAMPLE_DECODED="${SAMPLE_DECODED}" VANTREL_THUMBNAIL_DECODED="${THUMBNAIL_DECODED}"
        VANTREL_BIG_PHOTO="${BIG_PHOTO}")
    add_dependencies(vantrel_e2e_tests vantrel_scr)
    add_test(NAME e2e_tests COMMAND vantrel_e2e_tests)
    # The saver on a display scaled to 200 %, in a Wine prefix of 192 dots
    # per inch. (The settings dialog's scaled suite needs a larger screen:
    # scripts/windows-tests runs it on one.)
    add_test(NAME e2e_tests_192dpi
        COMMAND ${PROJECT_SOURCE_DIR}/tests/wine-run-scaled $<TARGET_FILE:vantrel_e2e_tests> --gtest_filter=ScaledSaver.*)
    # And at 1000 dots per inch, a scale larger than the screen holds.
    add_test(NAME e2e_tests_1000dpi
        COMMAND ${PROJECT_SOURCE_DIR}/tests/wine-run-scaled $<TARGET_FILE:vantrel_e2e_tests> --gtest_filter=OversizedScale.*)
    set_tests_properties(e2e_tests_1000dpi PROPERTIES ENVIRONMENT "VANTREL_SCALED_DPI=1000"
        FAIL_REGULAR_EXPRESSION "Running 0 tests")

    # The library search check: a library that marks its own loading, planted
    # beside a copy of the saver, and a program without the restriction.
    add_library(planted_library SHARED tests/e2e/planted/planted_library.cpp)
    set_target_properties(planted_library PROPERTIES PREFIX "")
    target_link_options(planted_library PRIVATE -static -static-libgcc -static-libstdc++)
    add_executable(unrestricted_probe WIN32 tests/e2e/planted/unrestricted_probe.cpp)
    target_link_options(unrestricted_probe PRIVATE -municode)
    add_dependencies(vantrel_e2e_tests planted_library unrestricted_probe)

    # The saver on two monitors, on an X server of its own with the layouts
    # that tests/two-monitors-run sets up.
    file(GLOB MONITOR_TEST_SOURCES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/e2e/monitors/*.cpp)
    add_executable(vantrel_monitor_e2e_tests ${MONITOR_TEST_SOURCES} tests/e2e/saver_driver.cpp)
    target_link_libraries(vantrel_monitor_e2e_tests PRIVATE gtest_main gdi32 user32 shell32 vantrel_test_support)
    target_include_directories(vantrel_monitor_e2e_tests PRIVATE ${PROJECT_SOURCE_DIR}/src)
    add_dependencies(vantrel_monitor_e2e_tests vantrel_scr)
    add_test(NAME e2e_two_monitors
        COMMAND ${PROJECT_SOURCE_DIR}/tests/two-monitors-run $<TARGET_FILE:vantrel_monitor_e2e_tests>)

    # The saver and the dialog while the displays change, on an X server of
    # its own whose size and second output tests/display-change-run lets the
    # program change from inside Wine.
    file(GLOB DISPLAY_TEST_SOURCES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/e2e/displays/*.cpp)
    add_executable(vantrel_display_e2e_tests ${DISPLAY_TEST_SOURCES} tests/e2e/saver_driver.cpp)
    target_link_libraries(vantrel_display_e2e_tests PRIVATE gtest_main gdi32 user32 shell32 vantrel_test_support)
    target_include_directories(vantrel_display_e2e_tests PRIVATE ${PROJECT_SOURCE_DIR}/src)
    add_dependencies(vantrel_display_e2e_tests vantrel_scr)
    add_test(NAME e2e_display_change
        COMMAND ${PROJECT_SOURCE_DIR}/tests/display-change-run $<TARGET_FILE:vantrel_display_e2e_tests>)
endif()

# Benchmarks: one program per measured path, run by scripts/bench.
file(GLOB BENCH_SOURCES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/bench/*_bench_win32.cpp)
foreach(source ${BENCH_SOURCES})
    get_filename_component(name ${source} NAME_WE)
    add_executable(${name} ${source} src/app/vantrel.rc)
    target_link_libraries(${name} PRIVATE vantrel_hosts vantrel_test_support)
endforeach()
# The dialog's scan and close benchmarks drive the real program with the
# end-to-end drivers.
if(TARGET dialog_scan_bench_win32)
    target_sources(dialog_scan_bench_win32 PRIVATE tests/e2e/saver_driver.cpp tests/e2e/dialog_driver.cpp
        tests/e2e/folder_browser_driver.cpp)
endif()
if(TARGET dialog_close_bench_win32)
    target_sources(dialog_close_bench_win32 PRIVATE tests/e2e/saver_driver.cpp tests/e2e/dialog_driver.cpp)
endif()

# The big picture benchmark drives the real program beside the platform's
# own row-by-row decode of the same files.
add_executable(row_decode_win32 tests/bench/row_decode_win32.cpp)
target_link_libraries(row_decode_win32 PRIVATE ole32 uuid vantrel_test_support)
target_link_options(row_decode_win32 PRIVATE -municode)
if(TARGET big_picture_bench_win32)
    target_sources(big_picture_bench_win32 PRIVATE tests/e2e/saver_driver.cpp tests/bench/platform_decode.cpp)
    add_dependencies(big_picture_bench_win32 vantrel_scr row_decode_win32)
endif()
# The dialog's preview of the same pictures, against the same decode, with
# the dialog's answers to messages and clicks while it decodes.
if(TARGET dialog_preview_bench_win32)
    target_sources(dialog_preview_bench_win32 PRIVATE tests/e2e/saver_driver.cpp tests/e2e/dialog_driver.cpp
        tests/e2e/folder_browser_driver.cpp tests/bench/platform_decode.cpp)
    add_dependencies(dialog_preview_bench_win32 vantrel_scr row_decode_win32)
endif()

# The floor that the running saver's CPU share is measured against: a bare
# program with the saver's timer and a small copy to its window per tick.
add_executable(animation_floor_win32 WIN32 tests/bench/animation_floor_win32.cpp)
target_link_libraries(animation_floor_win32 PRIVATE vantrel_win32 vantrel_test_support)
target_link_options(animation_floor_win32 PRIVATE -municode)
# The saver measured beside it, with its frame as it is and as it was.
add_executable(saver_run_win32 WIN32 tests/bench/saver_run_win32.cpp src/app/vantrel.rc)
target_link_libraries(saver_run_win32 PRIVATE vantrel_hosts vantrel_test_support)
target_link_options(saver_run_win32 PRIVATE -municode)

# The soak run of the real program over a changing folder, run by scripts/soak.
add_executable(soak_win32 tests/bench/soak_win32.cpp tests/e2e/saver_driver.cpp)
target_include_directories(soak_win32 PRIVATE ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(soak_win32 PRIVATE gdi32 user32 psapi vantrel_test_support)
add_dependencies(soak_win32 vantrel_scr)
