# Run by the packaging.install test: installs the build into PREFIX and checks the result.
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
    RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "cmake --install failed: ${result}")
endif()

set(expected
    share/applications/${APP_ID}.desktop
    share/applications/${APP_ID}.widgets.desktop
    share/metainfo/${APP_ID}.metainfo.xml
    share/icons/hicolor/scalable/apps/${APP_ID}.svg
    share/gnome-shell/search-providers/${APP_ID}.search-provider.ini
    share/dbus-1/services/${APP_ID}.service
    share/systemd/user/${APP_ID}.alerts.service
    share/systemd/user/${APP_ID}.alerts.timer
    share/systemd/user/timers.target.wants/${APP_ID}.alerts.timer)
foreach(size IN LISTS SIZES)
    list(APPEND expected share/icons/hicolor/${size}x${size}/apps/${APP_ID}.png)
endforeach()
if(EXPECT_PROGRAM)
    list(APPEND expected bin/orvane)
endif()
if(EXPECT_WIDGETS)
    list(APPEND expected bin/orvane-widgets)
endif()

file(GLOB_RECURSE installed RELATIVE ${PREFIX} ${PREFIX}/*)
foreach(file IN LISTS expected)
    if(NOT file IN_LIST installed)
        message(FATAL_ERROR "not installed: ${file}")
    endif()
endforeach()
# Other data may come with later features; programs other than the app and its widget program, and anything
# of the tests, never.
foreach(file IN LISTS installed)
    if(file IN_LIST expected)
        continue()
    endif()
    if(file MATCHES "^bin/" OR file MATCHES "standin|test")
        message(FATAL_ERROR "installed but not part of the app: ${file}")
    endif()
    # systemd reads lib/systemd/user only under the system's own prefixes: there a unit is lost.
    if(file MATCHES "^lib/systemd/")
        message(FATAL_ERROR "installed where systemd does not look for user units: ${file}")
    endif()
endforeach()

# Every bitmap is a PNG of the size its folder names.
foreach(size IN LISTS SIZES)
    file(READ ${PREFIX}/share/icons/hicolor/${size}x${size}/apps/${APP_ID}.png header LIMIT 24 HEX)
    string(SUBSTRING "${header}" 0 16 signature)
    string(SUBSTRING "${header}" 32 8 width)
    string(SUBSTRING "${header}" 40 8 height)
    math(EXPR expected_hex "${size}" OUTPUT_FORMAT HEXADECIMAL)
    string(SUBSTRING "${expected_hex}" 2 -1 expected_hex)
    string(LENGTH "${expected_hex}" length)
    math(EXPR pad "8 - ${length}")
    string(REPEAT "0" ${pad} zeros)
    string(TOLOWER "${zeros}${expected_hex}" expected_hex)
    if(NOT signature STREQUAL "89504e470d0a1a0a" OR NOT width STREQUAL expected_hex OR NOT height STREQUAL expected_hex)
        message(FATAL_ERROR "the ${size} px icon is not a ${size}x${size} PNG (${signature} ${width}x${height})")
    endif()
endforeach()

file(READ ${PREFIX}/share/applications/${APP_ID}.desktop desktop)
foreach(line "Exec=orvane %u" "MimeType=x-scheme-handler/${SCHEME};" "Icon=${APP_ID}")
    string(FIND "${desktop}" "${line}\n" at)
    if(at LESS 0)
        message(FATAL_ERROR "the desktop entry lacks the line ${line}")
    endif()
endforeach()
# The desktop's search finds the app by its bus name and object path, and the bus starts the installed
# program for it.
file(READ ${PREFIX}/share/gnome-shell/search-providers/${APP_ID}.search-provider.ini provider)
foreach(line "[Shell Search Provider]" "DesktopId=${APP_ID}.desktop" "BusName=${APP_ID}" "ObjectPath=${SEARCH_PATH}"
        "Version=2")
    string(FIND "${provider}" "${line}\n" at)
    if(at LESS 0)
        message(FATAL_ERROR "the search provider file lacks the line ${line}")
    endif()
endforeach()
file(READ ${PREFIX}/share/dbus-1/services/${APP_ID}.service service)
foreach(line "[D-BUS Service]" "Name=${APP_ID}" "Exec=${PREFIX}/bin/orvane --search-provider")
    string(FIND "${service}" "${line}\n" at)
    if(at LESS 0)
        message(FATAL_ERROR "the D-Bus service file lacks the line ${line}")
    endif()
endforeach()
# The user timer starts the installed program without a window.
file(READ ${PREFIX}/share/systemd/user/${APP_ID}.alerts.service unit)
foreach(line "Type=oneshot" "ExecStart=${PREFIX}/bin/orvane --background-check")
    string(FIND "${unit}" "${line}\n" at)
    if(at LESS 0)
        message(FATAL_ERROR "the alerts service lacks the line ${line}")
    endif()
endforeach()
find_program(SYSTEMD_ANALYZE systemd-analyze)
if(SYSTEMD_ANALYZE AND EXPECT_PROGRAM)
    execute_process(COMMAND ${SYSTEMD_ANALYZE} verify --user --man=no
            ${PREFIX}/share/systemd/user/${APP_ID}.alerts.service ${PREFIX}/share/systemd/user/${APP_ID}.alerts.timer
        RESULT_VARIABLE verified ERROR_VARIABLE complaints)
    if(NOT verified EQUAL 0)
        message(FATAL_ERROR "systemd-analyze refuses the alert units: ${complaints}")
    endif()
endif()
message(STATUS "installed ${PREFIX} as expected")
