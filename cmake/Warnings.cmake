# One warning set for every target of the project.
add_library(orvane_warnings INTERFACE)
target_compile_options(orvane_warnings INTERFACE -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor
    -Wold-style-cast -Wcast-align -Woverloaded-virtual -Wimplicit-fallthrough -Wno-gnu-zero-variadic-macro-arguments
    -Wno-missing-designated-field-initializers)
if(ORVANE_WERROR)
    target_compile_options(orvane_warnings INTERFACE -Werror)
endif()

# Qt's and QCoro's headers are not ours to fix.
function(orvane_target name)
    target_link_libraries(${name} PRIVATE orvane_warnings)
endfunction()
