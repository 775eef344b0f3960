# Every unit test runs in a process of its own; so does every play script, and the content check.

enable_testing()
include(GoogleTest)

find_sources(support_sources tests/support EXCEPT tests/support/game)
add_layer(test_support TEST SOURCES ${support_sources} INCLUDE tests)

# These link no game code, which proves that the engine and the platform need none.
find_sources(engine_test_sources tests/engine tests/platform EXCEPT tests/platform/game_server_processes_test.cpp
    tests/platform/game_server_abuse_test.cpp)
add_program(engine_tests TEST SOURCES ${engine_test_sources}
    LAYERS engine platform test_support postgres_cluster INCLUDE tests tools USES test_libraries)

# Game server processes under load, and the server under attack: each test holds the processors and the disk with
# eight clients and their servers, or times its answers against the waits that a fault would add, so ctest runs it
# alone, and the timed tests keep their share.
find_sources(server_load_test_sources tests/platform/game_server_processes_test.cpp
    tests/platform/game_server_abuse_test.cpp)
add_program(server_load_tests TEST SOURCES ${server_load_test_sources}
    LAYERS engine platform test_support postgres_cluster INCLUDE tests tools USES test_libraries)
if(TARGET server_load_tests AND TARGET oravine-server)
    # They run the server program.
    add_dependencies(server_load_tests oravine-server)
    gtest_discover_tests(server_load_tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
        PROPERTIES RUN_SERIAL TRUE)
endif()

find_sources(game_test_sources tests EXCEPT tests/engine tests/platform tests/support)
find_sources(game_support_sources tests/support/game)
add_program(game_tests TEST NEEDS_CONTENT SOURCES ${game_test_sources} ${game_support_sources}
    LAYERS ${whole_game} content_steps script_player postgres_cluster test_support INCLUDE tests tools
    USES test_libraries)

foreach(program engine_tests game_tests)
    if(TARGET ${program})
        gtest_discover_tests(${program} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES)
    endif()
endforeach()

if(TARGET playtest)
    # Scripts in sub-folders are pieces that these include.
    file(GLOB play_scripts CONFIGURE_DEPENDS tests/play/*.play)
    # These play twice with one seed, and must print the same hashes.
    set(replayed_scripts journey season_event_last_day)
    foreach(script IN LISTS play_scripts)
        cmake_path(GET script STEM name)
        set(shots ${PROJECT_BINARY_DIR}/shots/${name})
        if(name IN_LIST replayed_scripts)
            add_test(NAME Play.${name}
                COMMAND ${CMAKE_COMMAND} -DPLAYTEST=$<TARGET_FILE:playtest> -DSCRIPT=${script} -DSHOTS=${shots}
                    -P ${PROJECT_SOURCE_DIR}/cmake/PlayTwice.cmake)
            # Two whole plays of the game: they outlast the common limit, above all under the sanitizers.
            if(ORAVINE_SANITIZE)
                set_tests_properties(Play.${name} PROPERTIES TIMEOUT 3600)
            else()
                set_tests_properties(Play.${name} PROPERTIES TIMEOUT 1800)
            endif()
        else()
            add_test(NAME Play.${name} COMMAND playtest ${script} --shots ${shots})
        endif()
    endforeach()
endif()

if(TARGET content_check)
    # Every component and asset class is used by some content or play script.
    add_test(NAME ContentCheck COMMAND content_check --unused)
endif()
add_test(NAME NoTodoTags COMMAND ${CMAKE_COMMAND} -DROOT=${PROJECT_SOURCE_DIR} -P ${PROJECT_SOURCE_DIR}/cmake/NoTodoTags.cmake)

if(TARGET oravine AND TARGET playtest)
    # ./play builds this same program and runs it with the options that it was given.
    add_test(NAME Window.play COMMAND tests/app/play_in_window.sh $<TARGET_FILE:oravine> $<TARGET_FILE:playtest>
        ${PROJECT_BINARY_DIR}/shots/window WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
    # It waits in real time, and draws on the processor.
    set_tests_properties(Window.play PROPERTIES TIMEOUT 600 PROCESSORS 4)
    if(ORAVINE_SANITIZE)
        set_tests_properties(Window.play PROPERTIES ENVIRONMENT SLOWNESS=3)
    endif()
endif()
