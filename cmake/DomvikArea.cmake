# domvik_area(NAME DEPS...): the static library domvik_NAME from every source under src/NAME.
# An area without sources yet is an interface library, so that the others can name it.
function(domvik_area name)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS
         ${CMAKE_SOURCE_DIR}/src/${name}/*.cpp ${CMAKE_SOURCE_DIR}/src/${name}/*.h)
    set(target domvik_${name})
    if(sources MATCHES "\\.cpp")
        add_library(${target} STATIC ${sources})
        target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR}/src)
        target_link_libraries(${target} PUBLIC ${ARGN})
        target_compile_definitions(${target} PUBLIC
            DOMVIK_VERSION="${PROJECT_VERSION}" QT_NO_KEYWORDS)
    else()
        add_library(${target} INTERFACE)
        target_include_directories(${target} INTERFACE ${CMAKE_SOURCE_DIR}/src)
        target_link_libraries(${target} INTERFACE ${ARGN})
    endif()
endfunction()

# The application object and the areas above it call each other: link each to all the others.
# A call can pass through several areas before it comes back (the frame makes the house form,
# which makes a calculation object, which needs the application's path helpers), so the linker
# is given the cycle as often as there are areas in it.
function(domvik_link_upper_areas)
    list(LENGTH ARGN areaCount)
    foreach(target ${ARGN})
        get_target_property(type ${target} TYPE)
        if(type STREQUAL "STATIC_LIBRARY")
            set_property(TARGET ${target} PROPERTY LINK_INTERFACE_MULTIPLICITY ${areaCount})
            foreach(other ${ARGN})
                get_target_property(other_type ${other} TYPE)
                if(NOT other STREQUAL target AND other_type STREQUAL "STATIC_LIBRARY")
                    target_link_libraries(${target} PUBLIC ${other})
                endif()
            endforeach()
        endif()
    endforeach()
endfunction()
