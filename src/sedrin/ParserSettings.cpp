#include "sedrin/ParserSettings.h"

#include "platform/SafeFile.h"

namespace sedrin {
namespace {

QString Shown(const QString& value) {
    QString quoted = value;
    quoted.replace(QLatin1Char('\\'), QStringLiteral("\\\\")).replace(QLatin1Char('"'), QStringLiteral("\\\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

}  // namespace

void ParserSettings::Load(QSettings& profile) {
    const auto text = [&](const char* key, QString& field) {
        field = profile.value(QLatin1String(key), field).toString();
    };
    const auto number = [&](const char* key, int& field) { field = profile.value(QLatin1String(key), field).toInt(); };
    profile.beginGroup(QStringLiteral("Options"));
    text("InputFile", inputFile);
    text("OutputFile", outputFile);
    number("OutputFormat", outputFormat);
    number("InputLayer", inputLayer);
    number("OutputLayer", outputLayer);
    number("NEMode", neMode);
    number("AnalyzerType", analyzerType);
    text("ParserModelFile", parserModelFile);
    text("ChunkerModelFile", chunkerModelFile);
    text("NEModelFile", neModelFile);
    text("ChasenrcFile", chasenrcFile);
    text("MecabrcFile", mecabrcFile);
    useResourceFile = profile.value(QStringLiteral("UseResourceFile"), 0).toInt() == 1;
    text("ResourceFile", resourceFile);
    profile.endGroup();
    profile.beginGroup(QStringLiteral("OtherSettings"));
    text("Editor", editor);
    profile.endGroup();
}

void ParserSettings::Save(QSettings& profile) const {
    profile.beginGroup(QStringLiteral("Options"));
    profile.setValue(QStringLiteral("InputFile"), inputFile);
    profile.setValue(QStringLiteral("OutputFile"), outputFile);
    profile.setValue(QStringLiteral("OutputFormat"), outputFormat);
    profile.setValue(QStringLiteral("InputLayer"), inputLayer);
    profile.setValue(QStringLiteral("OutputLayer"), outputLayer);
    profile.setValue(QStringLiteral("NEMode"), neMode);
    profile.setValue(QStringLiteral("AnalyzerType"), analyzerType);
    profile.setValue(QStringLiteral("ParserModelFile"), parserModelFile);
    profile.setValue(QStringLiteral("ChunkerModelFile"), chunkerModelFile);
    profile.setValue(QStringLiteral("NEModelFile"), neModelFile);
    profile.setValue(QStringLiteral("ChasenrcFile"), chasenrcFile);
    profile.setValue(QStringLiteral("MecabrcFile"), mecabrcFile);
    profile.setValue(QStringLiteral("UseResourceFile"), useResourceFile ? 1 : 0);
    profile.setValue(QStringLiteral("ResourceFile"), resourceFile);
    profile.endGroup();
    profile.setValue(QStringLiteral("OtherSettings/Editor"), editor);
}

// A switch with its value in one argument; a file's value is quoted when the command is shown.
std::vector<ParserSettings::Part> ParserSettings::Parts() const {
    std::vector<Part> parts;
    if (useResourceFile) {
        parts.push_back({QStringLiteral("-r"), resourceFile, true});
        if (!inputFile.isEmpty()) parts.push_back({{}, inputFile, true});
        return parts;
    }
    const auto file = [&](const char* option, const QString& value) {
        if (!value.isEmpty()) parts.push_back({QLatin1String(option), value, true});
    };
    const auto index = [&](const char* option, int value) {
        if (value != 0) parts.push_back({QLatin1String(option), QString::number(value), false});
    };
    file("-o", outputFile);
    index("-f", outputFormat);
    index("-I", inputLayer);
    index("-O", outputLayer);
    index("-n", neMode);
    parts.push_back(
        {QStringLiteral("-a"), analyzerType == 1 ? QStringLiteral("mecab") : QStringLiteral("chasen"), false});
    file("-m", parserModelFile);
    file("-M", chunkerModelFile);
    file("-N", neModelFile);
    file("-c", chasenrcFile);
    file("-b", mecabrcFile);
    if (!inputFile.isEmpty()) parts.push_back({{}, inputFile, true});
    return parts;
}

QStringList ParserSettings::GetArguments() const {
    QStringList arguments;
    for (const Part& part : Parts()) arguments << part.option + part.value;
    return arguments;
}

QString ParserSettings::GetCommandLine() const {
    QString line = QStringLiteral("cabocha");
    for (const Part& part : Parts())
        line += QLatin1Char(' ') + part.option + (part.quoted ? Shown(part.value) : part.value);
    return line;
}

bool ParserSettings::WriteResourceFile(const QString& path) const {
    QString text;
    const auto line = [&](const char* key, const QString& value) {
        text += QLatin1String(key) + QStringLiteral(" = ") + value + QLatin1Char('\n');
    };
    if (!outputFile.isEmpty()) line("output", outputFile);
    line("output-format", QString::number(outputFormat));
    line("input-layer", QString::number(inputLayer));
    line("output-layer", QString::number(outputLayer));
    line("ne", QString::number(neMode));
    line("morphological-analyzer", analyzerType == 1 ? QStringLiteral("mecab") : QStringLiteral("chasen"));
    if (!parserModelFile.isEmpty()) line("parser-model", parserModelFile);
    if (!chunkerModelFile.isEmpty()) line("chunker-model", chunkerModelFile);
    if (!neModelFile.isEmpty()) line("ne-model", neModelFile);
    if (!chasenrcFile.isEmpty()) line("chasenrc", chasenrcFile);
    if (!mecabrcFile.isEmpty()) line("mecabrc", mecabrcFile);
    return platform::SaveFile(path, text.toLocal8Bit());
}

}  // namespace sedrin
