# Writes a .cpp that returns the text of INPUT from content::embedded::SYMBOL(), so the game reads its
# data from the binary and never from the working directory.
# Usage: cmake -DINPUT=<file> -DOUTPUT=<file.cpp> -DSYMBOL=<function name> -P embed_text.cmake
file(READ "${INPUT}" text)
set(delimiter "quillfen_embed")
string(FIND "${text}" ")${delimiter}\"" clash)
if(NOT clash EQUAL -1)
  message(FATAL_ERROR "${INPUT} contains the raw-string delimiter )${delimiter}\"")
endif()
get_filename_component(source_name "${INPUT}" NAME)
file(WRITE "${OUTPUT}"
  "// Generated from ${source_name} by content/embed_text.cmake; edit the data file, not this.\n"
  "#include \"content/embedded_data.h\"\n\n"
  "namespace content::embedded {\n\n"
  "std::string_view ${SYMBOL}() {\n"
  "  static constexpr char kText[] = R\"${delimiter}(${text})${delimiter}\";\n"
  "  return {kText, sizeof(kText) - 1};\n"
  "}\n\n"
  "}  // namespace content::embedded\n")
