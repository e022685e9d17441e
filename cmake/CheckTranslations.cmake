# Fails when a text of the program has no finished English translation.
#
#   cmake -DLUPDATE=… -DLRELEASE=… -DSOURCE_DIR=src -DTS_FILE=translations/feldwerk_en.ts
#         -DWORK_DIR=<build>/translation-check -DSTAMP=<file written on success> -P CheckTranslations.cmake
#
# lupdate reads every text of SOURCE_DIR into a copy of TS_FILE in WORK_DIR (the source tree stays
# as it is); lrelease then reports how many of the copy's texts are unfinished or untranslated. It
# exits 0 for them, so its report is read, and the texts themselves are named from the copy.

cmake_minimum_required(VERSION 3.25)

foreach(_variable LUPDATE LRELEASE SOURCE_DIR TS_FILE WORK_DIR STAMP)
  if(NOT DEFINED ${_variable})
    message(FATAL_ERROR "CheckTranslations.cmake: ${_variable} is not set")
  endif()
endforeach()

file(REMOVE "${STAMP}")
file(MAKE_DIRECTORY "${WORK_DIR}")
get_filename_component(_ts_name "${TS_FILE}" NAME)
set(_copy "${WORK_DIR}/${_ts_name}")
file(COPY_FILE "${TS_FILE}" "${_copy}")

execute_process(
  COMMAND "${LUPDATE}" -silent -tr-function-alias QT_TRANSLATE_NOOP+=FW_TEXT -locations none -no-obsolete
          "${SOURCE_DIR}" -ts "${_copy}"
  RESULT_VARIABLE _lupdate_status
  OUTPUT_VARIABLE _lupdate_output
  ERROR_VARIABLE _lupdate_output)
if(NOT _lupdate_status EQUAL 0)
  message(FATAL_ERROR "lupdate failed (${_lupdate_status}):\n${_lupdate_output}")
endif()

execute_process(
  COMMAND "${LRELEASE}" "${_copy}" -qm "${WORK_DIR}/check.qm"
  RESULT_VARIABLE _lrelease_status
  OUTPUT_VARIABLE _report
  ERROR_VARIABLE _report)
if(NOT _lrelease_status EQUAL 0)
  message(FATAL_ERROR "lrelease failed (${_lrelease_status}):\n${_report}")
endif()

# "Generated 12 translation(s) (11 finished and 1 unfinished)", "Ignored 3 untranslated source text(s)".
set(_unfinished 0)
set(_untranslated 0)
if(_report MATCHES "([0-9]+) unfinished")
  set(_unfinished ${CMAKE_MATCH_1})
endif()
if(_report MATCHES "Ignored ([0-9]+) untranslated")
  set(_untranslated ${CMAKE_MATCH_1})
endif()
if(NOT _report MATCHES "Generated [0-9]+ translation")
  message(FATAL_ERROR "lrelease gave no report that could be read:\n${_report}")
endif()
if(_unfinished EQUAL 0 AND _untranslated EQUAL 0)
  file(WRITE "${STAMP}" "${_report}")
  return()
endif()

# The texts without a finished translation, each with its context.
function(decode_xml text out)
  string(REPLACE "&lt;" "<" text "${text}")
  string(REPLACE "&gt;" ">" text "${text}")
  string(REPLACE "&quot;" "\"" text "${text}")
  string(REPLACE "&apos;" "'" text "${text}")
  string(REPLACE "&amp;" "&" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

file(READ "${_copy}" _ts)
set(_missing "")
set(_context "")
set(_position 0)
while(TRUE)
  string(SUBSTRING "${_ts}" ${_position} -1 _rest)
  string(FIND "${_rest}" "<message" _message_start)
  if(_message_start EQUAL -1)
    break()
  endif()
  # The context the message belongs to is the last <name> before it.
  string(SUBSTRING "${_rest}" 0 ${_message_start} _before)
  if(_before MATCHES ".*<name>([^<]*)</name>")
    decode_xml("${CMAKE_MATCH_1}" _context)
  endif()
  string(SUBSTRING "${_rest}" ${_message_start} -1 _rest)
  string(FIND "${_rest}" "</message>" _message_end)
  if(_message_end EQUAL -1)
    break()
  endif()
  string(SUBSTRING "${_rest}" 0 ${_message_end} _message)
  math(EXPR _position "${_position} + ${_message_start} + ${_message_end} + 10")
  if(_message MATCHES "<translation type=\"unfinished\"" OR _message MATCHES "<translation */>"
     OR _message MATCHES "<translation>[ \t\r\n]*</translation>")
    if(_message MATCHES "<source>([^<]*)</source>")
      decode_xml("${CMAKE_MATCH_1}" _source)
      string(APPEND _missing "  ${_context}: \"${_source}\"\n")
    endif()
  endif()
endwhile()

message(FATAL_ERROR
  "Texts without a finished English translation (${_unfinished} unfinished, ${_untranslated} untranslated) "
  "in ${TS_FILE}:\n${_missing}"
  "Bring them into the file with `cmake --build <build dir> --target update_translations` (or lupdate "
  "-tr-function-alias QT_TRANSLATE_NOOP+=FW_TEXT -locations none src -ts ${TS_FILE}), translate them and "
  "remove their type=\"unfinished\".\n"
  "lrelease: ${_report}")
