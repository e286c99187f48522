# The program's names as src/core/ProgramIdentity.h defines them, for what no C compiler reads: the
# manifest and the installer.
set(FV_IDENTITY_HEADER ${CMAKE_CURRENT_LIST_DIR}/../src/core/ProgramIdentity.h)

# Sets each FV_ macro of the header that is made of strings (pieces in quotes and the names of macros
# defined above it, joined as the compiler joins them) as a variable of the same name in the caller's
# scope, and lists their names in FV_IDENTITY_NAMES. Anything else in such a line stops the build.
function(fv_read_program_identity)
  file(STRINGS ${FV_IDENTITY_HEADER} lines ENCODING UTF-8 REGEX "^#define FV_[A-Z0-9_]+ ")
  set(names "")
  foreach(line IN LISTS lines)
    string(REGEX MATCH "^#define (FV_[A-Z0-9_]+) (.*)$" _ "${line}")
    set(name ${CMAKE_MATCH_1})
    set(rest ${CMAKE_MATCH_2})
    set(value "")
    while(NOT rest STREQUAL "")
      if(rest MATCHES "^\"(([^\"\\\\]|\\\\.)*)\" *(.*)$")
        set(rest "${CMAKE_MATCH_3}")
        string(REGEX REPLACE "\\\\(.)" "\\1" piece "${CMAKE_MATCH_1}")
        string(APPEND value "${piece}")
      elseif(rest MATCHES "^(FV_[A-Z0-9_]+) *(.*)$")
        set(rest "${CMAKE_MATCH_2}")
        if(NOT CMAKE_MATCH_1 IN_LIST names)
          message(FATAL_ERROR "${FV_IDENTITY_HEADER}: ${name} uses ${CMAKE_MATCH_1} before it is defined")
        endif()
        string(APPEND value "${${CMAKE_MATCH_1}}")
      else()
        message(FATAL_ERROR "${FV_IDENTITY_HEADER}: ${name} is not made of strings: ${line}")
      endif()
    endwhile()
    set(${name} "${value}")
    set(${name} "${value}" PARENT_SCOPE)
    list(APPEND names ${name})
  endforeach()
  set(FV_IDENTITY_NAMES ${names} PARENT_SCOPE)
endfunction()

# The names above as the installer's !defines, in a file for makensis to !include ("$" and a quote
# escaped as NSIS reads them).
function(fv_write_installer_identity file)
  fv_read_program_identity()
  set(content "; Written by cmake/ProgramIdentity.cmake from src/core/ProgramIdentity.h.\n")
  foreach(name IN LISTS FV_IDENTITY_NAMES)
    string(REPLACE "$" "$$" value "${${name}}")
    string(REPLACE "\"" "$\\\"" value "${value}")
    string(APPEND content "!define ${name} \"${value}\"\n")
  endforeach()
  file(WRITE ${file} "${content}")
endfunction()
