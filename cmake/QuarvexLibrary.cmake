# Helpers that keep every source folder a small static library with the same rules.

# The folders of src/ from the bottom up. A file includes from its own folder and from the
# folders below it, never from one above: configuring fails otherwise, so that every arrow
# between the folders runs one way. A folder not named here is not checked.
set(QV_LAYERS base platform framework finance amortization fieldkit calculators specialized
    catalog shell ui cli python app)

# qv_core_library(<name> [PARTS <subfolder>...] [DEPENDS <lib>...])
# Builds every .cpp of the calling folder, and of the subfolders named as its PARTS, into
# one static library (parts that call each other both ways stay one library). Core
# libraries must stay free of Qt: configuration fails when one of their files includes a
# Qt header, and they never get Qt's include paths, so such an include cannot compile either.
function(qv_core_library name)
  cmake_parse_arguments(ARG "" "" "PARTS;DEPENDS" ${ARGN})
  set(folders "${CMAKE_CURRENT_SOURCE_DIR}")
  foreach(part IN LISTS ARG_PARTS)
    list(APPEND folders "${CMAKE_CURRENT_SOURCE_DIR}/${part}")
  endforeach()
  set(sources)
  set(headers)
  foreach(folder IN LISTS folders)
    file(GLOB folder_sources CONFIGURE_DEPENDS "${folder}/*.cpp")
    file(GLOB folder_headers CONFIGURE_DEPENDS "${folder}/*.h")
    list(APPEND sources ${folder_sources})
    list(APPEND headers ${folder_headers})
  endforeach()
  qv_forbid_qt("${sources};${headers}")
  qv_check_layers("${sources};${headers}")
  if(sources)
    add_library(${name} STATIC ${sources} ${headers})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${ARG_DEPENDS})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} INTERFACE ${ARG_DEPENDS})
  endif()
endfunction()

function(qv_check_layers files)
  foreach(file IN LISTS files)
    if(NOT file)
      continue()
    endif()
    file(RELATIVE_PATH relative "${PROJECT_SOURCE_DIR}/src" "${file}")
    string(REGEX MATCH "^[^/]+" folder "${relative}")
    list(FIND QV_LAYERS "${folder}" own)
    if(own EQUAL -1)
      continue()
    endif()
    file(STRINGS "${file}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"[a-z]+/")
    foreach(line IN LISTS includes)
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([a-z]+)/.*" "\\1" used "${line}")
      list(FIND QV_LAYERS "${used}" layer)
      if(layer GREATER own)
        message(FATAL_ERROR "${file} includes from src/${used}/, which stands above src/${folder}/")
      endif()
    endforeach()
  endforeach()
endfunction()

function(qv_forbid_qt files)
  foreach(file IN LISTS files)
    if(NOT file)
      continue()
    endif()
    file(STRINGS "${file}" qt_includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"](Q[A-Za-z]|qt)")
    if(qt_includes)
      message(FATAL_ERROR "${file} includes a Qt header; only src/ui and src/app may use Qt")
    endif()
  endforeach()
endfunction()

# qv_test(<name> [DEPENDS <lib>...] [QT] [SERVER])
# Every .cpp of the calling folder becomes one GoogleTest program registered with ctest.
# SERVER: its tests use the run's private PostgreSQL server (tests/CMakeLists.txt starts it).
function(qv_test name)
  cmake_parse_arguments(ARG "QT;SERVER" "" "DEPENDS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(${name} PRIVATE ${ARG_DEPENDS} GTest::gtest GTest::gmock GTest::gtest_main)
  set(environment "QUARVEX_CONFIG_DIR=${CMAKE_CURRENT_BINARY_DIR}/config;QUARVEX_DATA_DIR=${CMAKE_CURRENT_BINARY_DIR}/data")
  if(ARG_SERVER)
    # Where the server is described and its launcher, built in (the discovered tests' property
    # list keeps one environment entry only).
    target_compile_definitions(${name} PRIVATE
      QUARVEX_TEST_SERVER_STATE="${QV_TEST_SERVER_STATE}"
      QUARVEX_TEST_SERVER_SCRIPT="${PROJECT_SOURCE_DIR}/scripts/test-postgres-server")
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST
      PROPERTIES FIXTURES_REQUIRED postgres_server ENVIRONMENT "${environment}")
  else()
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST PROPERTIES ENVIRONMENT "${environment}")
  endif()
endfunction()

# qv_qt_library(<name> [DEPENDS <lib>...])
# A static library of Qt widgets code (src/ui and below): every .cpp and .h of the calling
# folder, with moc run on the headers that need it.
function(qv_qt_library name)
  cmake_parse_arguments(ARG "" "" "DEPENDS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  file(GLOB headers CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.h")
  qv_check_layers("${sources};${headers}")
  if(NOT sources)
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} INTERFACE Qt6::Widgets Qt6::PrintSupport ${ARG_DEPENDS})
    return()
  endif()
  add_library(${name} STATIC ${sources} ${headers})
  set_target_properties(${name} PROPERTIES AUTOMOC ON)
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC Qt6::Widgets Qt6::PrintSupport ${ARG_DEPENDS})
endfunction()

# qv_qt_test(<name> [SCREEN <width>x<height>] [DEPENDS <lib>...])
# Every .cpp of the calling folder joins one GoogleTest program whose main() starts a
# QApplication on the offscreen platform; QtTest drives the widgets. SCREEN gives the
# offscreen screen that size (the platform's own is 800x600).
function(qv_qt_test name)
  cmake_parse_arguments(ARG "" "SCREEN" "DEPENDS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources} ${PROJECT_SOURCE_DIR}/tests/support/QtTestMain.cpp)
  set_target_properties(${name} PROPERTIES AUTOMOC ON)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(${name} PRIVATE ${ARG_DEPENDS} Qt6::Test GTest::gtest GTest::gmock)
  if(ARG_SCREEN)
    target_compile_definitions(${name} PRIVATE QUARVEX_TEST_SCREEN="${ARG_SCREEN}")
  endif()
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QUARVEX_CONFIG_DIR=${CMAKE_CURRENT_BINARY_DIR}/config;QUARVEX_DATA_DIR=${CMAKE_CURRENT_BINARY_DIR}/data")
endfunction()
