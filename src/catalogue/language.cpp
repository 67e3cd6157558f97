#include "catalogue/language.h"

namespace corvane {

Block blockOf(Langue langue)
{
    switch (langue) {
    case Langue::French:
        return Block::French;
    case Langue::Italian:
        return Block::Italian;
    case Langue::Spanish:
        return Block::Spanish;
    case Langue::Dutch:
        return Block::Dutch;
    case Langue::UkEnglish:
    case Langue::UsEnglish:
        break;
    }
    return Block::English;
}

QString languageCode(Block block)
{
    return PerBlock<const char*>{"en", "fr", "nl", "it", "es"}[block];
}

QString pageSuffix(Block block)
{
    return block == Block::English ? "uk" : languageCode(block);
}

} // namespace corvane
