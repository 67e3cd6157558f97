# The package: pictures, words and fonts, embedded under :/corvane.

find_path(CORVANE_FONT_DIR Inter-Regular.otf PATHS /usr/share/fonts/opentype/inter
    DOC "The folder of Inter's OpenType files" REQUIRED)
find_file(CORVANE_FONT_LICENCE copyright PATHS /usr/share/doc/fonts-inter NO_DEFAULT_PATH
    DOC "Inter's licence" REQUIRED)

file(GLOB_RECURSE package_files CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}
    assets/*.webp assets/*.json art/svg/*.svg content/*.json)
set(package_list "<file alias=\"fonts/LICENCE\">${CORVANE_FONT_LICENCE}</file>\n")
foreach(weight Regular SemiBold Bold)
    string(APPEND package_list "<file alias=\"fonts/${weight}.otf\">${CORVANE_FONT_DIR}/Inter-${weight}.otf</file>\n")
endforeach()
foreach(file ${package_files})
    string(APPEND package_list "<file alias=\"${file}\">${PROJECT_SOURCE_DIR}/${file}</file>\n")
endforeach()
file(CONFIGURE OUTPUT package.qrc CONTENT "<RCC><qresource prefix=\"/corvane\">\n${package_list}</qresource></RCC>\n")

# Uncompressed, so that a file is read in place; and in two passes, so that no compiler chews on 15 MB.
qt_add_big_resources(package_object ${PROJECT_BINARY_DIR}/package.qrc OPTIONS --no-compress)
add_custom_target(corvane-package DEPENDS ${package_object})

function(corvane_embed_package target)
    set_source_files_properties(${package_object} PROPERTIES GENERATED ON EXTERNAL_OBJECT ON)
    target_link_libraries(${target} PRIVATE ${package_object})
    add_dependencies(${target} corvane-package)
endfunction()
