// The lines of a report document (".PDT") that the report viewer reads,
// built the same way by both programs. Texts and names are CP932 bytes, so
// that every width and column counts the bytes the file will hold.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

namespace qdx::report {

// The value in plain decimal, blanks before it up to `width` characters; a
// value that needs the width or more is written whole.
std::string right_aligned(long long value, int width);

// "$M" level, a blank and the text: a heading ("$M0 " chapter, "$M1 " …).
std::string heading(int level, std::string_view text);
// "$N" kind, a blank and the text: a separately listed chapter.
std::string chapter_heading(int kind, std::string_view text);
// "$H  " and a form: repeated at the top of every following page.
std::string header_form_line(std::string_view form);
// "$H  " alone: ends the repetition.
std::string header_end_line();
// "$R  " and n: keep the next n lines on one page.
std::string keep_together_line(int lines);
// Field number in two digits, two blanks, the text: fills that field of the
// form placed last.
std::string field_line(int field, std::string_view text);

// "$" layout, two blanks, the form ("$0  1行.PFM"). The layout digit is 0 in
// the flow, 1 where a further water level or case starts, 2 for notes.
std::string form_line(int layout, std::string_view form);
// The form line with " /F": the last form of a group.
std::string form_line_final(int layout, std::string_view form);
// The form line with a drawing placed in it; the drawing name starts at
// byte 21 of the line (after at least one blank when the form is longer).
std::string form_line_with_drawing(int layout, std::string_view form, std::string_view drawing);
// "$" layout, 18 blanks and a drawing name (byte 21 on): a drawing alone.
std::string drawing_line(int layout, std::string_view drawing);
// "$E": the end of a document or of one drawing in a bundle.
std::string end_line();

// Markup inside a heading or field text.
std::string superscript(std::string_view text);  // "$U" text "$Z"
std::string subscript(std::string_view text);    // "$S" text "$Z"

// Writes one line into an open engine report (the newline becomes CR LF).
void put_report_line(std::FILE* f, const std::string& line_cp932);

}  // namespace qdx::report
