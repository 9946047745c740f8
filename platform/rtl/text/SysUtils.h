#pragma once
// Conversions and text routines of the class library that the system uses.
// Numbers are written and read with FormatSettings' separators unless stated.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace plat {

std::string IntToStr(long long value);
long long StrToInt64(const std::string& text);  // EConvertError
int StrToInt(const std::string& text);           // EConvertError
int StrToIntDef(const std::string& text, int def);
bool TryStrToInt(const std::string& text, int& value);
bool TryStrToInt64(const std::string& text, long long& value);

// Fifteen significant digits, shortest form, FormatSettings' decimal separator.
std::string FloatToStr(double value);
double StrToFloat(const std::string& text);  // EConvertError
bool TryStrToFloat(const std::string& text, double& value);
double StrToFloatDef(const std::string& text, double def);

// The class library's picture formats: sections split by ';' (positive, negative,
// zero), '0' and '#' digit places, '.' the decimal point, ',' thousands, 'E+'/'E-'
// exponents, quoted literals. The value is rounded from its 15-significant-digit
// decimal form, halves away from zero.
std::string FormatFloat(const std::string& format, double value);
std::string FormatFloat(const std::string& format, double value, char decimalSeparator, char thousandSeparator);

// Fixed-point text with a point, never a comma, rounded like FormatFloat.
std::string FloatToFixedPoint(double value, int decimals);

// Rounds to the nearest integer, ties to even, as the class library's Round does.
long long Round(double value);
// (a * b) / c rounded to nearest, -1 when c is 0, as the platform's MulDiv.
int MulDiv(int a, int b, int c);

std::string Trim(const std::string& s);
std::string TrimLeft(const std::string& s);
std::string TrimRight(const std::string& s);
// ASCII case mapping (the class library's UpperCase/LowerCase).
std::string UpperCase(const std::string& s);
std::string LowerCase(const std::string& s);
// Full Unicode case mapping of UTF-8 text (the class library's Ansi* routines).
std::string AnsiUpperCase(const std::string& s);
std::string AnsiLowerCase(const std::string& s);
int CompareText(std::string_view a, std::string_view b);  // ASCII, case-insensitive
bool SameText(std::string_view a, std::string_view b);
int AnsiCompareText(const std::string& a, const std::string& b);  // Unicode, case-insensitive
int AnsiCompareStr(const std::string& a, const std::string& b);
std::string StringReplaceAll(const std::string& s, const std::string& from, const std::string& to);
std::string QuotedStr(const std::string& s);  // 'it''s'
// 1-based position of sub in s, 0 when absent.
int Pos(const std::string& sub, const std::string& s);
std::vector<std::string> SplitString(const std::string& s, char separator);

// The folder of a path with its trailing separator, the file name, the extension with its dot.
std::string ExtractFilePath(const std::string& path);
std::string ExtractFileName(const std::string& path);
std::string ExtractFileExt(const std::string& path);
std::string ChangeFileExt(const std::string& path, const std::string& ext);
std::string IncludeTrailingPathDelimiter(const std::string& path);
bool FileExists(const std::string& path);
bool DirectoryExists(const std::string& path);
bool DeleteFile(const std::string& path);

}  // namespace plat
