#pragma once

#include <QColor>
#include <cstdint>
#include <memory>
#include <string>

class QFont;
class QPen;
class QPixmap;
class CUGCell;

// Bits of a cell's property word: a property is set exactly when its bit is on.
namespace UGProp {
inline constexpr uint32_t Text = 0x1;
inline constexpr uint32_t AuxText = 0x2;
inline constexpr uint32_t Label = 0x4;
inline constexpr uint32_t DataType = 0x8;
inline constexpr uint32_t Param = 0x10;
inline constexpr uint32_t CellType = 0x20;
inline constexpr uint32_t TypeStyle = 0x40;
inline constexpr uint32_t TextColor = 0x80;
inline constexpr uint32_t BackColor = 0x100;
inline constexpr uint32_t HighlightTextColor = 0x200;
inline constexpr uint32_t HighlightBackColor = 0x400;
inline constexpr uint32_t BorderStyle = 0x800;
inline constexpr uint32_t BorderPen = 0x1000;
inline constexpr uint32_t Font = 0x2000;
inline constexpr uint32_t Bitmap = 0x4000;
inline constexpr uint32_t Alignment = 0x8000;
inline constexpr uint32_t ExtraMemory = 0x10000;
inline constexpr uint32_t Join = 0x20000;
inline constexpr uint32_t CellObject = 0x200000;
inline constexpr uint32_t LinkedCell = 0x800000;
inline constexpr uint32_t ReadOnly = 0x1000000;
inline constexpr uint32_t DecimalPlaces = 0x2000000;
} // namespace UGProp

// Alignment bits.
namespace UGAlign {
inline constexpr short Left = 1;
inline constexpr short Right = 2;
inline constexpr short Center = 4;
inline constexpr short Top = 8;
inline constexpr short Bottom = 16;
inline constexpr short VCenter = 32;
} // namespace UGAlign

// Border bits besides the thin, medium and thick side lines (0x1 .. 0x800).
namespace UGBorder {
inline constexpr short Recessed = 0x1000;
inline constexpr short Raised = 0x2000;
} // namespace UGBorder

// Data types a cell may carry; the sort also treats 3 and 5 as numbers.
namespace UGDataType {
inline constexpr short Text = 1;
inline constexpr short Number = 2;
} // namespace UGDataType

// An object attached to a cell that may adjust the cell each time the grid reads it for display.
class CUGCellObject {
public:
    virtual ~CUGCellObject() = default;
    virtual void AdjustCell(CUGCell* cell) = 0;
};

// The value object of the grid: a bag of optional properties with one word that records which
// of them are set. A getter of a property that is not set answers a fixed fallback, never the
// stored value; clearing a bit hides a stored value without erasing it.
class CUGCell {
public:
    CUGCell();
    ~CUGCell();
    CUGCell(const CUGCell&) = delete;
    CUGCell& operator=(const CUGCell&) = delete;

    int ResetProperties();
    int CopyPropertiesTo(CUGCell* dest) const;
    int CopyPropertiesFrom(const CUGCell* src);
    int MergePropertiesInto(CUGCell* dest) const;
    int MergePropertiesFrom(const CUGCell* src);
    static int MergeProperties(const CUGCell* src, CUGCell* dest);

    uint32_t GetPropertyFlags() const { return propertyFlags; }
    int SetPropertyFlags(uint32_t flags);
    int HasProperty(uint32_t flag) const { return (propertyFlags & flag) != 0 ? 1 : 0; }

    // Text, label and the carried second text. GetText and GetLabel answer null when unset.
    int SetText(const char* value);
    const char* GetText() const;
    int GetTextLength() const;
    int SetAuxText(const char* value);
    const char* GetAuxText() const;
    int SetLabel(const char* value);
    const char* GetLabel() const;
    int GetLabelText(std::string* out) const;

    // Numbers are kept as text; SetNumber formats with the decimal places when they are set.
    int SetNumber(double value);
    double GetNumber() const;
    bool GetBool() const;
    int SetDecimalPlaces(short places);
    short GetDecimalPlaces() const;
    int SetDataType(short type);
    short GetDataType() const;

    int SetReadOnly(int value);
    int GetReadOnly() const;
    int SetParam(int value);
    int GetParam() const;
    int SetCellType(int index);
    int GetCellType(bool force = false) const;
    int SetTypeStyle(int style);
    int GetTypeStyle() const;

    int SetTextColor(const QColor& color);
    QColor GetTextColor() const;
    int SetBackColor(const QColor& color);
    QColor GetBackColor() const;
    int SetHighlightTextColor(const QColor& color);
    QColor GetHighlightTextColor() const;
    int SetHighlightBackColor(const QColor& color);
    QColor GetHighlightBackColor() const;

    int SetBorderStyle(short style);
    short GetBorderStyle() const;
    int SetBorderPen(const QPen* pen);
    const QPen* GetBorderPen() const;
    int SetFont(const QFont* value);
    const QFont* GetFont() const;
    int SetBitmap(const QPixmap* value);
    const QPixmap* GetBitmap() const;
    int SetAlignment(short value);
    short GetAlignment() const;

    // An opaque block owned by the cell; null when unset.
    int SetExtraMemory(const void* data, int size);
    const unsigned char* GetExtraMemory() const;
    int GetExtraMemorySize() const { return extraMemorySize; }

    // Join: the origin (top-left) cell holds the offsets to the block's last cell, the others
    // hold the offsets back to the origin.
    int SetJoinInfo(short origin, int colOffset, long rowOffset);
    int GetJoinInfo(short* origin, int* colOffset, long* rowOffset) const;

    int SetCellObject(CUGCellObject* object);
    CUGCellObject* GetCellObject() const;
    int SetLinkedCell(const CUGCell* cell);
    const CUGCell* GetLinkedCell() const;

private:
    // The memory data source's node reads and fills the text, data type and decimal places in
    // place, without the side effects of the setters.
    friend class CUGCompactCell;

    bool Has(uint32_t flag) const { return (propertyFlags & flag) != 0; }
    void CopyExtraMemoryFrom(const CUGCell& src);

    uint32_t propertyFlags = 0;
    CUGCellObject* cellObject = nullptr;
    const CUGCell* linkedCell = nullptr;
    std::string text;
    std::string auxText;
    std::string label;
    short dataType = UGDataType::Text;
    int readOnly = 0;
    int param = -1;
    short decimalPlaces = 0;
    int cellType = -1;
    int typeStyle = -1;
    QColor textColor;
    QColor backColor;
    QColor highlightTextColor;
    QColor highlightBackColor;
    short borderStyle = 0;
    const QPen* borderPen = nullptr;
    const QFont* font = nullptr;
    const QPixmap* bitmap = nullptr;
    short alignment = 0;
    std::unique_ptr<unsigned char[]> extraMemory;
    int extraMemorySize = -1;
    short joinOrigin = 0;
    long joinRowOffset = -1;
    int joinColOffset = -1;
};
