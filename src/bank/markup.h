#pragma once

#include <QString>
#include <functional>

// Texts of a bank file come as HTML, Markdown or plain text; the engine shows plain text, in
// lines joined by CR LF. Paragraphs, line breaks and list items become lines; HTML entities
// are decoded; raised and lowered text is shown with the Unicode superscript and subscript
// characters; scripts are dropped. A non-breaking space is a space.

// What stands in the text where a picture (<img>) was: `picture` is given its address and
// its alt text, both decoded; without one, the alt text or "[picture]".
using PictureText = std::function<QString(const QString& source, const QString& alt)>;
QString html_to_text(const QString& html, const PictureText& picture = {});
// Moodle's own auto-format: HTML in which a line break of the source is a line break.
QString auto_format_to_text(const QString& text, const PictureText& picture = {});
QString markdown_to_text(const QString& markdown);
// Plain text with any line ending to lines joined by CR LF, without blanks at either end.
QString plain_to_text(const QString& text);
