#include "catalogue/links.h"

namespace corvane {

namespace {

QString documentPrefix(Langue langue)
{
    if (langue == Langue::UsEnglish)
        return "us/English_us_";
    return PerBlock<const char*>{"English-", "fr/French-", "nl/Dutch-", "it/Italian-",
                                 "es/Spanish-"}[blockOf(langue)];
}

} // namespace

QUrl webAddress(Scheme scheme, const QString& host, const QString& path)
{
    QUrl address;
    address.setScheme(scheme == Scheme::Https ? "https" : "http");
    address.setAuthority(host);
    address.setPath(path);
    return address;
}

QUrl documentServerAddress(Scheme scheme, const QString& path)
{
    return webAddress(scheme, hosts::documentServer, path);
}

QUrl documentAddress(Scheme scheme, Langue langue, const QString& name)
{
    return documentServerAddress(scheme, "/pdfs/cctv/" + documentPrefix(langue) + name + ".pdf");
}

QUrl viewerAddress(Scheme scheme, const QString& code)
{
    return documentServerAddress(scheme, "/images/360/" + code + "/index.html");
}

std::optional<Langue> documentLanguage(Block block, Langue chosen)
{
    if (block == Block::English && blockOf(chosen) != Block::English)
        return std::nullopt;
    return PerBlock<Langue>{chosen, Langue::French, Langue::Dutch, Langue::Italian, Langue::Spanish}[block];
}

} // namespace corvane
