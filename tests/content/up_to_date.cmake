# Builds the `content` target of BUILD again and fails when any step runs:
# an unchanged tree must rebuild nothing.
execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD} --target content
  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "building the content failed:\n${out}${err}")
endif()
if(NOT out MATCHES "no work to do")
  message(FATAL_ERROR "an unchanged tree rebuilt content:\n${out}")
endif()
