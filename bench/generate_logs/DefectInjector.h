#pragma once

#include <string>

#include "LogDocument.h"
#include "LogKind.h"
#include "PageStyle.h"
#include "SeededRandom.h"

namespace tovrin::corpus {

// Turns a well-formed log into one of the odd or broken kinds, at the stage where each defect
// arises: the page layout, the data, the JSON text, the file's encoding or its name.
// For LogKind::Valid every step leaves the log as it is.
class DefectInjector {
public:
    static void ApplyToStyle(LogKind kind, PageStyle& style);
    static void ApplyToDocument(LogKind kind, LogDocument& document, SeededRandom& random);
    static void ApplyToJson(LogKind kind, std::string& json, SeededRandom& random);
    static std::string Encode(LogKind kind, std::string page);
    static std::string FileName(LogKind kind, const LogDocument& document, SeededRandom& random);

private:
    static LogProperty* FindProperty(LogDocument& document, const std::string& name);
    static void InsertNullSection(LogDocument& document, SeededRandom& random);
    static void InsertNullProperty(LogDocument& document, SeededRandom& random);
    static void InsertTrailingComma(std::string& json, SeededRandom& random);
    static void InsertComment(std::string& json, SeededRandom& random);
    static void Truncate(std::string& json, SeededRandom& random);
};

}  // namespace tovrin::corpus
