# vorda_qml_resources(<target> <qrc file>) builds a resource file into the
# target with its QML and JavaScript compiled at build time (qmlcachegen):
# the program then loads each file's compiled unit from its own binary instead
# of parsing and compiling it, or reading and checking a disk-cached copy, at
# run time. The sources stay in the resources (a compiled unit is found by the
# file's URL, and whatever reads a file's text still can). Q_INIT_RESOURCE(<qrc
# name>) registers both, as it registered the resources alone.
#
# Qt's own qtquick_compiler_add_resources() writes one loader file per folder,
# so that two resource files of one folder in different libraries would share
# it: each resource file has its own loader here.
find_package(Qt5QuickCompiler REQUIRED)
get_target_property(VORDA_RCC Qt5::rcc IMPORTED_LOCATION)
find_program(VORDA_QMLCACHEGEN qmlcachegen HINTS ${_qt5Core_install_prefix}/lib/qt5/bin REQUIRED)

function(vorda_qml_resources target qrc)
  get_filename_component(qrc ${qrc} ABSOLUTE)
  get_filename_component(name ${qrc} NAME_WE)
  get_filename_component(qrc_dir ${qrc} DIRECTORY)
  set(out_dir ${CMAKE_CURRENT_BINARY_DIR}/qmlcache/${name})
  file(MAKE_DIRECTORY ${out_dir})
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${qrc})

  # The resource file the loader registers in place of the original: this
  # Qt's filter keeps every file, the compiled ones' sources included.
  set(filtered ${out_dir}/${name}_qmlcache.qrc)
  execute_process(COMMAND ${VORDA_QMLCACHEGEN} --filter-resource-file ${qrc} -o ${filtered}
                  RESULT_VARIABLE filter_result)
  if(NOT filter_result EQUAL 0)
    message(FATAL_ERROR "qmlcachegen could not filter ${qrc}")
  endif()

  execute_process(COMMAND ${VORDA_RCC} -list ${qrc} OUTPUT_VARIABLE listed RESULT_VARIABLE list_result)
  if(NOT list_result EQUAL 0)
    message(FATAL_ERROR "rcc could not list ${qrc}")
  endif()
  string(REGEX REPLACE "[\r\n]+" ";" listed "${listed}")
  set(units)
  foreach(file ${listed})
    get_filename_component(extension ${file} EXT)
    if(NOT extension MATCHES "^(\\.qml|\\.ui\\.qml|\\.js|\\.mjs)$")
      continue()
    endif()
    file(RELATIVE_PATH relative ${qrc_dir} ${file})
    string(REGEX REPLACE "[/.]" "_" unit_name ${relative})
    set(unit ${out_dir}/${unit_name}.cpp)
    add_custom_command(OUTPUT ${unit}
                       COMMAND ${VORDA_QMLCACHEGEN} --resource=${qrc} ${file} -o ${unit}
                       DEPENDS ${file} ${qrc}
                       VERBATIM)
    list(APPEND units ${unit})
  endforeach()
  if(NOT units)
    message(FATAL_ERROR "${qrc} holds no QML to compile")
  endif()

  set(loader ${out_dir}/${name}_qmlcache_loader.cpp)
  add_custom_command(OUTPUT ${loader}
                     COMMAND ${VORDA_QMLCACHEGEN} --resource-file-mapping=${qrc}=${filtered} ${qrc} -o ${loader}
                     DEPENDS ${qrc}
                     VERBATIM)
  qt5_add_resources(resources ${filtered})
  set(generated ${resources} ${units} ${loader})
  target_sources(${target} PRIVATE ${generated})
  set_source_files_properties(${generated} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON SKIP_PRECOMPILE_HEADERS ON)
  target_link_libraries(${target} PRIVATE Qt5::Qml)
endfunction()
