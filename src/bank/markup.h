#pragma once

#include <QString>

// Texts of a bank file come as HTML, Markdown or plain text; the engine shows plain text, in
// lines joined by CR LF. Paragraphs, line breaks and list items become lines; HTML entities
// are decoded; pictures and scripts are dropped.
QString html_to_text(const QString& html);
// Moodle's own auto-format: HTML in which a line break of the source is a line break.
QString auto_format_to_text(const QString& text);
QString markdown_to_text(const QString& markdown);
// Plain text with any line ending to lines joined by CR LF, without blanks at either end.
QString plain_to_text(const QString& text);
