/*
 * Holds the optional properties of a grid cell and the word of bits that says which of them are
 * set. A property setter stores its value and turns the bit on. The getters test that bit first,
 * except GetBool, a forced GetCellType and GetExtraMemorySize. Numbers live in the text: SetNumber
 * formats into it, and GetNumber and GetBool parse it again. Merging and copying between cells
 * walk the same bits and differ in what becomes of bits the source lacks. Pens, fonts, pixmaps,
 * objects and linked cells are borrowed pointers, while the strings and the extra memory belong to
 * the cell.
 */
#include "grid/cell/ug_cell.h"

#include <QGuiApplication>
#include <QPalette>
#include <charconv>
#include <cstring>
#include <new>

namespace {

// The palette is asked on each call, so a fallback colour follows a change of the application
// palette.
QColor SystemColor(QPalette::ColorRole role) {
    return QGuiApplication::palette().color(role);
}

// The number at the start of a text as the C library's decimal conversion reads it: leading
// white space, an optional sign, then the longest number; 0.0 when there is none. Independent of
// the locale.
double LeadingNumber(const std::string& text) {
    const char* p = text.c_str();
    const char* end = p + text.size();
    // std::from_chars skips no white space and takes no plus sign, so both are consumed by hand.
    // The range '\t' to '\r' covers tab, line feed, vertical tab, form feed and carriage return.
    while (p < end && (*p == ' ' || (*p >= '\t' && *p <= '\r'))) {
        ++p;
    }
    bool negative = false;
    if (p < end && (*p == '+' || *p == '-')) {
        negative = *p == '-';
        ++p;
    }
    double value = 0.0;
    // A second sign ends the number here, because from_chars would accept a minus itself and read
    // "--5" as 5. When nothing can be converted, value keeps its 0.0; "-12.5 ft" gives -12.5.
    if (p < end && *p != '+' && *p != '-') {
        std::from_chars(p, end, value, std::chars_format::general);
    }
    return negative ? -value : value;
}

// Whether the C library's integer conversion of the text's leading part is nonzero: optional
// white space and sign, then digits; the first nonzero digit decides.
bool LeadingIntegerIsNonzero(const std::string& text) {
    // No number is built, so a digit string of any length cannot overflow. "007" is true at the 7,
    // while "0.5" is false because the scan stops at the point.
    size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || (text[i] >= '\t' && text[i] <= '\r'))) {
        ++i;
    }
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        ++i;
    }
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        if (text[i] != '0') {
            return true;
        }
    }
    return false;
}

// Fixed-point text with the given decimals, rounded as printf's %f rounds, in any locale.
std::string FixedText(double value, int decimals) {
    // The largest double has 309 digits before the point, so 400 characters plus the decimals also
    // hold the sign and the point. The count of decimals must not be negative, which SetNumber
    // ensures.
    std::string out(400 + static_cast<size_t>(decimals), '\0');
    auto result = std::to_chars(out.data(), out.data() + out.size(), value,
                                std::chars_format::fixed, decimals);
    // Cuts the buffer to the characters written; otherwise the text would keep a tail of null
    // characters and a wrong length.
    out.resize(static_cast<size_t>(result.ptr - out.data()));
    return out;
}

} // namespace

CUGCell::CUGCell() {
    ResetProperties();
}

// Only the strings and the extra memory block are released; the objects behind the raw pointers
// are left to their owners.
CUGCell::~CUGCell() = default;

// Text and cell type are really reset because GetBool and a forced GetCellType read them without
// their bits. Colours, pointers, the second text and other values stay stored, hidden by the
// cleared word.
int CUGCell::ResetProperties() {
    propertyFlags = 0;
    text.clear();
    label.clear();
    param = -1;
    cellType = -1;
    typeStyle = -1;
    // Must come before the block is released, since it tests the block: the size becomes 0 if
    // there was one and -1 if there was none.
    extraMemorySize = extraMemory ? 0 : -1;
    extraMemory.reset();
    joinRowOffset = -1;
    joinColOffset = -1;
    return 0;
}

// Makes a deep copy, so that both cells can free their own block. The old block goes first, and an
// empty source leaves a null block of size 0. The source must be another cell, which
// MergeProperties checks before it calls.
void CUGCell::CopyExtraMemoryFrom(const CUGCell& src) {
    extraMemory.reset();
    extraMemorySize = 0;
    if (!src.extraMemory || src.extraMemorySize <= 0) {
        return;
    }
    // A block that cannot be allocated is dropped; the other properties are still copied.
    std::unique_ptr<unsigned char[]> block(
        new (std::nothrow) unsigned char[static_cast<size_t>(src.extraMemorySize)]);
    if (!block) {
        return;
    }
    std::memcpy(block.get(), src.extraMemory.get(), static_cast<size_t>(src.extraMemorySize));
    extraMemory = std::move(block);
    extraMemorySize = src.extraMemorySize;
}

// Overlays the set properties of src on dest and keeps the rest of dest. If dest has Text and Font
// and src has Text and Label, dest ends with all three, the text being that of src. A null or
// identical cell changes nothing and also answers 0.
int CUGCell::MergeProperties(const CUGCell* src, CUGCell* dest) {
    if (src == nullptr || dest == nullptr || src == dest) {
        return 0;
    }
    const uint32_t flags = src->propertyFlags;
    dest->propertyFlags |= flags;
    auto has = [flags](uint32_t bit) { return (flags & bit) != 0; };
    if (has(UGProp::Text)) {
        dest->text = src->text;
    }
    if (has(UGProp::AuxText)) {
        dest->auxText = src->auxText;
    }
    if (has(UGProp::Label)) {
        dest->label = src->label;
    }
    if (has(UGProp::CellObject)) {
        dest->cellObject = src->cellObject;
    }
    if (has(UGProp::LinkedCell)) {
        dest->linkedCell = src->linkedCell;
    }
    if (has(UGProp::DataType)) {
        dest->dataType = src->dataType;
    }
    if (has(UGProp::Param)) {
        dest->param = src->param;
    }
    if (has(UGProp::CellType)) {
        dest->cellType = src->cellType;
    }
    if (has(UGProp::TypeStyle)) {
        dest->typeStyle = src->typeStyle;
    }
    if (has(UGProp::TextColor)) {
        dest->textColor = src->textColor;
    }
    if (has(UGProp::BackColor)) {
        dest->backColor = src->backColor;
    }
    if (has(UGProp::HighlightTextColor)) {
        dest->highlightTextColor = src->highlightTextColor;
    }
    if (has(UGProp::HighlightBackColor)) {
        dest->highlightBackColor = src->highlightBackColor;
    }
    if (has(UGProp::BorderStyle)) {
        dest->borderStyle = src->borderStyle;
    }
    if (has(UGProp::BorderPen)) {
        dest->borderPen = src->borderPen;
    }
    if (has(UGProp::Font)) {
        dest->font = src->font;
    }
    if (has(UGProp::Bitmap)) {
        dest->bitmap = src->bitmap;
    }
    if (has(UGProp::Alignment)) {
        dest->alignment = src->alignment;
    }
    if (has(UGProp::ExtraMemory)) {
        dest->CopyExtraMemoryFrom(*src);
    }
    // One bit stands for all three join values, so they have to travel together.
    if (has(UGProp::Join)) {
        dest->joinOrigin = src->joinOrigin;
        dest->joinRowOffset = src->joinRowOffset;
        dest->joinColOffset = src->joinColOffset;
    }
    if (has(UGProp::DecimalPlaces)) {
        dest->decimalPlaces = src->decimalPlaces;
    }
    if (has(UGProp::ReadOnly)) {
        dest->readOnly = src->readOnly;
    }
    return 0;
}

// Assigning the word before the merge turns this into a replacement: a property the source lacks
// becomes unset in dest, though its old value stays stored behind the cleared bit.
int CUGCell::CopyPropertiesTo(CUGCell* dest) const {
    if (dest == nullptr || dest == this) {
        return 0;
    }
    dest->propertyFlags = propertyFlags;
    return MergeProperties(this, dest);
}

int CUGCell::CopyPropertiesFrom(const CUGCell* src) {
    if (src == nullptr || src == this) {
        return 0;
    }
    propertyFlags = src->propertyFlags;
    return MergeProperties(src, this);
}

int CUGCell::MergePropertiesInto(CUGCell* dest) const {
    return MergeProperties(this, dest);
}

int CUGCell::MergePropertiesFrom(const CUGCell* src) {
    return MergeProperties(src, this);
}

// Changes visibility only. Turning on a bit whose value was never stored exposes the member's
// default or a leftover.
int CUGCell::SetPropertyFlags(uint32_t flags) {
    propertyFlags = flags;
    return 0;
}

// Null is stored as an empty text with the bit on, so GetText then answers "" and not null. The
// data type is forced to Text, so a different type has to be set after this call.
int CUGCell::SetText(const char* value) {
    text = value != nullptr ? value : "";
    dataType = UGDataType::Text;
    propertyFlags |= UGProp::Text | UGProp::DataType;
    return 0;
}

// The pointer leads into the cell's own string and holds only until the text is changed or the
// cell is destroyed.
const char* CUGCell::GetText() const {
    return Has(UGProp::Text) ? text.c_str() : nullptr;
}

// Counts bytes, not characters: a UTF-8 "é" counts as 2.
int CUGCell::GetTextLength() const {
    return Has(UGProp::Text) ? static_cast<int>(text.size()) : 0;
}

int CUGCell::SetAuxText(const char* value) {
    auxText = value != nullptr ? value : "";
    propertyFlags |= UGProp::AuxText;
    return 0;
}

const char* CUGCell::GetAuxText() const {
    return Has(UGProp::AuxText) ? auxText.c_str() : nullptr;
}

int CUGCell::SetLabel(const char* value) {
    label = value != nullptr ? value : "";
    propertyFlags |= UGProp::Label;
    return 0;
}

const char* CUGCell::GetLabel() const {
    return Has(UGProp::Label) ? label.c_str() : nullptr;
}

// Answers 1 and leaves out untouched when no label is set, and 0 after copying it.
int CUGCell::GetLabelText(std::string* out) const {
    if (!Has(UGProp::Label) || out == nullptr) {
        return 1;
    }
    *out = label;
    return 0;
}

// The decimal places must be set beforehand, as a later change does not reformat the text. With 2
// places 12.5 is stored as "12.50", without them as "12.500000".
int CUGCell::SetNumber(double value) {
    // Without decimal places (or with a negative count) six decimals, as "%lf" writes them.
    const int decimals = Has(UGProp::DecimalPlaces) && decimalPlaces >= 0 ? decimalPlaces : 6;
    text = FixedText(value, decimals);
    dataType = UGDataType::Number;
    propertyFlags |= UGProp::Text | UGProp::DataType;
    return 0;
}

// Parses the formatted text, so digits dropped by SetNumber are gone: 1.23456 stored with 2 places
// comes back as 1.23.
double CUGCell::GetNumber() const {
    return Has(UGProp::Text) ? LeadingNumber(text) : 0.0;
}

bool CUGCell::GetBool() const {
    // Reads the stored text even when its bit is clear.
    if (text.empty()) {
        return false;
    }
    // Only the very first character is tested for a T. " true" therefore falls through to the
    // integer test and is false.
    if (text[0] == 'T' || text[0] == 't') {
        return true;
    }
    return LeadingIntegerIsNonzero(text);
}

int CUGCell::SetDecimalPlaces(short places) {
    decimalPlaces = places;
    propertyFlags |= UGProp::DecimalPlaces;
    return 0;
}

short CUGCell::GetDecimalPlaces() const {
    return Has(UGProp::DecimalPlaces) ? decimalPlaces : 0;
}

int CUGCell::SetDataType(short type) {
    dataType = type;
    propertyFlags |= UGProp::DataType;
    return 0;
}

short CUGCell::GetDataType() const {
    return Has(UGProp::DataType) ? dataType : UGDataType::Text;
}

int CUGCell::SetReadOnly(int value) {
    readOnly = value;
    propertyFlags |= UGProp::ReadOnly;
    return 0;
}

int CUGCell::GetReadOnly() const {
    return Has(UGProp::ReadOnly) ? readOnly : 0;
}

int CUGCell::SetParam(int value) {
    param = value;
    propertyFlags |= UGProp::Param;
    return 0;
}

int CUGCell::GetParam() const {
    return Has(UGProp::Param) ? param : -1;
}

int CUGCell::SetCellType(int index) {
    cellType = index;
    propertyFlags |= UGProp::CellType;
    return 0;
}

// With force the stored index is answered even when the bit is clear, which is -1 after a reset,
// where the plain call answers 0.
int CUGCell::GetCellType(bool force) const {
    return Has(UGProp::CellType) || force ? cellType : 0;
}

int CUGCell::SetTypeStyle(int style) {
    typeStyle = style;
    propertyFlags |= UGProp::TypeStyle;
    return 0;
}

int CUGCell::GetTypeStyle() const {
    return Has(UGProp::TypeStyle) ? typeStyle : 0;
}

int CUGCell::SetTextColor(const QColor& color) {
    textColor = color;
    propertyFlags |= UGProp::TextColor;
    return 0;
}

QColor CUGCell::GetTextColor() const {
    return Has(UGProp::TextColor) ? textColor : SystemColor(QPalette::Text);
}

int CUGCell::SetBackColor(const QColor& color) {
    backColor = color;
    propertyFlags |= UGProp::BackColor;
    return 0;
}

QColor CUGCell::GetBackColor() const {
    return Has(UGProp::BackColor) ? backColor : SystemColor(QPalette::Base);
}

int CUGCell::SetHighlightTextColor(const QColor& color) {
    highlightTextColor = color;
    propertyFlags |= UGProp::HighlightTextColor;
    return 0;
}

QColor CUGCell::GetHighlightTextColor() const {
    return Has(UGProp::HighlightTextColor) ? highlightTextColor
                                           : SystemColor(QPalette::HighlightedText);
}

int CUGCell::SetHighlightBackColor(const QColor& color) {
    highlightBackColor = color;
    propertyFlags |= UGProp::HighlightBackColor;
    return 0;
}

// The cell's own background comes before the palette. A cell with only BackColor set thus keeps
// that background when highlighted, and just its text colour changes.
QColor CUGCell::GetHighlightBackColor() const {
    if (Has(UGProp::HighlightBackColor)) {
        return highlightBackColor;
    }
    return Has(UGProp::BackColor) ? backColor : SystemColor(QPalette::Highlight);
}

int CUGCell::SetBorderStyle(short style) {
    borderStyle = style;
    propertyFlags |= UGProp::BorderStyle;
    return 0;
}

short CUGCell::GetBorderStyle() const {
    return Has(UGProp::BorderStyle) ? borderStyle : 0;
}

// The pen is not copied and must outlive its use by the cell. Null is accepted and makes
// DrawBorder fall back to the grid line pen.
int CUGCell::SetBorderPen(const QPen* pen) {
    borderPen = pen;
    propertyFlags |= UGProp::BorderPen;
    return 0;
}

const QPen* CUGCell::GetBorderPen() const {
    return Has(UGProp::BorderPen) ? borderPen : nullptr;
}

// Borrowed like the pen; CUGCellType::OnDrawScaled relies on this to lend the cell a temporary
// font for one drawing.
int CUGCell::SetFont(const QFont* value) {
    font = value;
    propertyFlags |= UGProp::Font;
    return 0;
}

const QFont* CUGCell::GetFont() const {
    return Has(UGProp::Font) ? font : nullptr;
}

int CUGCell::SetBitmap(const QPixmap* value) {
    bitmap = value;
    propertyFlags |= UGProp::Bitmap;
    return 0;
}

const QPixmap* CUGCell::GetBitmap() const {
    return Has(UGProp::Bitmap) ? bitmap : nullptr;
}

// An alignment of 0 still counts as set, which matters to CUGCellType::CanOverlap: it then asks
// for the Left bit and refuses.
int CUGCell::SetAlignment(short value) {
    alignment = value;
    propertyFlags |= UGProp::Alignment;
    return 0;
}

short CUGCell::GetAlignment() const {
    return Has(UGProp::Alignment) ? alignment : 0;
}

// The old block is freed before the copy, so data must not point into it. Null data or a size of 0
// or less leaves no block but sets the bit, and a later merge then empties the target's block as
// well.
int CUGCell::SetExtraMemory(const void* data, int size) {
    extraMemory.reset();
    extraMemorySize = 0;
    if (data != nullptr && size > 0) {
        extraMemory = std::make_unique<unsigned char[]>(static_cast<size_t>(size));
        std::memcpy(extraMemory.get(), data, static_cast<size_t>(size));
        extraMemorySize = size;
    }
    propertyFlags |= UGProp::ExtraMemory;
    return 0;
}

const unsigned char* CUGCell::GetExtraMemory() const {
    return Has(UGProp::ExtraMemory) ? extraMemory.get() : nullptr;
}

// The column offset comes before the row offset. The origin of a block 3 columns wide and 2 rows
// high stores 2 and 1, the distance to the last cell and not the size.
int CUGCell::SetJoinInfo(short origin, int colOffset, long rowOffset) {
    joinOrigin = origin;
    joinColOffset = colOffset;
    joinRowOffset = rowOffset;
    propertyFlags |= UGProp::Join;
    return 0;
}

// Here 0 means that the cell is joined and 1 that it is not. Each output may be null if the caller
// does not need it.
int CUGCell::GetJoinInfo(short* origin, int* colOffset, long* rowOffset) const {
    if (!Has(UGProp::Join)) {
        return 1;
    }
    if (origin != nullptr) {
        *origin = joinOrigin;
    }
    if (colOffset != nullptr) {
        *colOffset = joinColOffset;
    }
    if (rowOffset != nullptr) {
        *rowOffset = joinRowOffset;
    }
    return 0;
}

int CUGCell::SetCellObject(CUGCellObject* object) {
    cellObject = object;
    propertyFlags |= UGProp::CellObject;
    return 0;
}

CUGCellObject* CUGCell::GetCellObject() const {
    return Has(UGProp::CellObject) ? cellObject : nullptr;
}

int CUGCell::SetLinkedCell(const CUGCell* cell) {
    linkedCell = cell;
    propertyFlags |= UGProp::LinkedCell;
    return 0;
}

const CUGCell* CUGCell::GetLinkedCell() const {
    return Has(UGProp::LinkedCell) ? linkedCell : nullptr;
}
