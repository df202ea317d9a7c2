/*
 * Turns a CSV file into elements in three steps: the text is cut into rows of cells, the first row
 * is checked as the header, and each later row is paired with it cell by cell. Every row carries
 * the place where it began, so that an error in any step can point at it.
 */
#include "game/data/CsvTable.h"

#include <algorithm>

#include <csv.h>
#include <fmt/core.h>

#include "engine/object/Strings.h"

namespace qa {

namespace {

/// Spreadsheets start their exports with it.
constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

struct CsvRow {
    SourceLocation where;
    std::vector<std::string> cells;
};

/// Takes a file line by line, so that it knows where each row began.
class RowParser {
public:
    RowParser() { csv_init(&_parser, CSV_STRICT); }
    ~RowParser() { csv_free(&_parser); }
    // A copy would share the buffer inside the libcsv parser, and `csv_free` would then run on it
    // twice.
    RowParser(const RowParser&) = delete;
    RowParser& operator=(const RowParser&) = delete;

    void AddLine(std::string_view line, SourceLocation where) {
        if (!_inRow) {
            // Blank lines and comments are skipped only between rows. Inside an open quote such a
            // line is part of the cell's text.
            if (Trim(line).empty() || line.starts_with('#')) {
                return;
            }
            _rows.push_back({where});
            _inRow = true;
        }
        // Drops the carriage return of Windows line ends and puts back the newline that the split
        // took away, since libcsv ends a row on it.
        const std::string text = std::string(line.substr(0, line.find('\r'))) + '\n';
        // In strict mode libcsv stops at a misplaced quote, and the count of bytes it took then
        // falls short of the size.
        if (csv_parse(&_parser, text.data(), text.size(), &OnCell, &OnRowEnd, this) != text.size()) {
            throw ContentError(where, "stray quote: quote the whole cell, and double the quotes inside it");
        }
    }

    // There is no need for `csv_fini`: each line was fed with its newline, so a last row without
    // one has ended too.
    std::vector<CsvRow> Finish() {
        if (_inRow) {
            throw ContentError(_rows.back().where, "a quote is never closed");
        }
        return std::move(_rows);
    }

private:
    // libcsv does not end the cell with a null by default, so the size has to be used.
    static void OnCell(void* text, std::size_t size, void* self) {
        static_cast<RowParser*>(self)->_rows.back().cells.emplace_back(
            std::string_view(static_cast<char*>(text), size));
    }

    static void OnRowEnd(int /*terminator*/, void* self) { static_cast<RowParser*>(self)->_inRow = false; }

    csv_parser _parser{};
    std::vector<CsvRow> _rows;
    bool _inRow = false;
};

std::vector<CsvRow> ParseRows(std::string_view text, std::string_view fileName) {
    // Left in place, the mark would become part of the first column's name.
    if (text.starts_with(ByteOrderMark)) {
        text.remove_prefix(ByteOrderMark.size());
    }
    RowParser parser;
    int lineNumber = 0;
    for (const std::string_view line : Split(text, '\n')) {
        parser.AddLine(line, {fileName, ++lineNumber});
    }
    return parser.Finish();
}

void CheckHeader(const CsvRow& header) {
    for (const std::string& column : header.cells) {
        if (std::ranges::count(header.cells, column) > 1) {
            throw ContentError(header.where, fmt::format("there are two columns named '{}'", column));
        }
    }
}

Element ToElement(const CsvRow& row, const CsvRow& header, std::string tag, ShortRows shortRows) {
    const std::size_t columns = header.cells.size();
    // With three columns, a row of four cells is refused in either mode, and a row of two passes
    // only with `ShortRows::Allow`, leaving the third attribute out.
    if (row.cells.size() > columns || (row.cells.size() < columns && shortRows == ShortRows::Refuse)) {
        throw ContentError(row.where, fmt::format("{} cells for {} columns (a text with a comma needs quotes)",
                                                  row.cells.size(), columns));
    }
    Element element{.tag = std::move(tag), .where = row.where};
    for (std::size_t i = 0; i < row.cells.size(); ++i) {
        if (!row.cells[i].empty()) {
            element.attributes.push_back({header.cells[i], row.cells[i], row.where});
        }
    }
    return element;
}

} // namespace

std::vector<Element> ReadCsvTable(const std::filesystem::path& file, ShortRows shortRows) {
    const std::string_view fileName = InternFileName(file.string());
    const std::vector<CsvRow> rows = ParseRows(ReadContentFile(file), fileName);
    if (rows.empty()) {
        throw ContentError({fileName, 1}, "the header line is missing");
    }
    CheckHeader(rows.front());
    std::vector<Element> elements;
    for (std::size_t i = 1; i < rows.size(); ++i) {
        // The tag is the file's name without its extension: rows of `Offers.csv` become `Offers`
        // elements.
        elements.push_back(ToElement(rows[i], rows.front(), file.stem().string(), shortRows));
    }
    return elements;
}

} // namespace qa
