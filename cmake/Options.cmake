# Build settings. The addresses are what a release talks to; the ORVANE_* environment variables
# override them at run time for development and tests.
set(ORVANE_SERVICE_URL "https://orvane.example" CACHE STRING "Base https address of the Orvane service")
set(ORVANE_ANILIST_URL "https://graphql.anilist.co" CACHE STRING "AniList GraphQL endpoint")
set(ORVANE_ANILIST_SITE_URL "https://anilist.co" CACHE STRING "AniList web site, for profile links")
set(ORVANE_TRAILER_SITE_URL "https://www.youtube.com" CACHE STRING "Video site whose watch pages play title trailers")
set(ORVANE_MANGADEX_URL "https://api.mangadex.org" CACHE STRING "MangaDex API base address")
set(ORVANE_SIGNER_URL "https://signer.orvane.example" CACHE STRING
    "Outside web page that signs the app's packages, which the update sheet opens")
set(ORVANE_ID_PREFIX "app.orvane.orvane" CACHE STRING
    "Reverse-domain identifier of the app (its desktop entry, bus name and AppStream id), prefix of its others")
# A build folder configured while the default had two parts keeps it in its cache; software centres refuse it.
if(ORVANE_ID_PREFIX STREQUAL "app.orvane")
    set_property(CACHE ORVANE_ID_PREFIX PROPERTY VALUE "app.orvane.orvane")
endif()
set(ORVANE_FORMER_KEYCHAIN_SERVICE "app.orvane" CACHE STRING
    "Secret Service name under which earlier builds kept the session; its items move to the app's identifier")
set(ORVANE_SCREENSHOTS_URL "${ORVANE_SERVICE_URL}/app/screenshots" CACHE STRING
    "Address of the folder that serves docs/screenshots, for the screenshots software centres show")
set(ORVANE_URL_SCHEME "zodozurovov-irizod-adav" CACHE STRING "URL scheme of the app's links")

option(ORVANE_BUILD_TESTS "Build the tests and the stand-in service" ON)
option(ORVANE_BUILD_BENCH "Build the benchmarks" ON)
option(ORVANE_BUILD_FUZZERS "Build the libFuzzer targets" OFF)
option(ORVANE_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(ORVANE_WERROR "Treat warnings as errors" OFF)

# The fuzz targets' libraries are built with the fuzzer's coverage, so that it steers into the parsers, and
# with the sanitizers, so that a fault shows where it happens.
if(ORVANE_BUILD_FUZZERS)
    add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer
        -fno-sanitize-recover=undefined)
    add_link_options(-fsanitize=address,undefined)
endif()

if(ORVANE_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    add_link_options(-fsanitize=address,undefined)
endif()
