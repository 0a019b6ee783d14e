# cmake -D SOURCE=game1.md -D PAGE=game1.html -P page.cmake
# Turns a walkthrough into a web page. It knows headings, paragraphs, flat lists, **bold** and *italics*.
cmake_minimum_required(VERSION 3.25)

file(READ ${SOURCE} text)
string(REPLACE "&" "&amp;" text "\n${text}\n\n")
string(REPLACE "<" "&lt;" text "${text}")

if(NOT text MATCHES "^\n# ([^\n]+)")
  message(FATAL_ERROR "${SOURCE}:1: a walkthrough begins with '# Its title'")
endif()
set(title "${CMAKE_MATCH_1}")

# First every heading, item and paragraph comes to stand on one line, which begins with its tag...
foreach(level RANGE 1 3)
  string(REPEAT "#" ${level} marks)
  string(REGEX REPLACE "\n${marks} ([^\n]+)" "\n\n<h${level}>\\1</h${level}>\n" text "${text}")
endforeach()
string(REGEX REPLACE "\n([0-9]+)\\. " "\n<li value=\"\\1\">" text "${text}")
string(REGEX REPLACE "\n *[-*] " "\n<li>" text "${text}")
string(REGEX REPLACE "\n\n([^<\n])" "\n<p>\\1" text "${text}")
string(REGEX REPLACE "\n *([^<\n])" " \\1" text "${text}")
string(REGEX REPLACE "\n+" "\n" text "${text}")

# ...and then runs of items become lists.
string(REGEX REPLACE "(\n<li value[^\n]*)+" "\n<ol>\\0\n</ol>" text "${text}")
string(REGEX REPLACE "(\n<li>[^\n]*)+" "\n<ul>\\0\n</ul>" text "${text}")
string(REGEX REPLACE "\\*\\*([^*]+)\\*\\*" "<strong>\\1</strong>" text "${text}")
string(REGEX REPLACE "\\*([^*\n]+)\\*" "<em>\\1</em>" body "${text}")

file(READ ${CMAKE_CURRENT_LIST_DIR}/page.html.in page)
string(CONFIGURE "${page}" page @ONLY)
file(WRITE ${PAGE} "${page}")
