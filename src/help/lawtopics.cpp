/*
 * Builds the help topic on the law reader in two forms, one for a build that holds the wording of
 * the articles and one for a build that holds only their numbers and titles. lawHelpTopic() asks
 * statuteBuiltIn() and hands the answer to lawHelpTopicFor(), which does the choosing. With the
 * flag as a parameter, either form can be produced whatever the build holds.
 */
#include "help/lawtopics.h"

namespace zp {

bool statuteBuiltIn()
{
    // ZP_STATUTE_BUILT_IN is a preprocessor name, so the answer is fixed when this file is
    // compiled and cannot change at run time. It must be defined with a value that converts to
    // bool; an empty definition would not compile.
    return ZP_STATUTE_BUILT_IN;
}

HelpTopic lawHelpTopic()
{
    return lawHelpTopicFor(statuteBuiltIn());
}

HelpTopic lawHelpTopicFor(bool withWording)
{
    const QString title = QStringLiteral("Normativa sull'autocertificazione");
    // Shared by both forms as the second of their four paragraphs, so the publication data is
    // edited in one place. The count of 78 articles, by contrast, is written out in each form.
    const QString published =
        QStringLiteral("Il decreto, pubblicato nella Gazzetta Ufficiale n. 42 del 20 febbraio 2001, raccoglie in un "
                       "unico testo, tra le altre, le norme italiane sull'autocertificazione.");
    // Without the wording, opening an article shows its number and title alone, so this form says
    // so and leaves out the advice on copying text.
    if (!withWording)
        return {title,
                {QStringLiteral("Zelvano Pro riporta l'elenco degli articoli del Decreto del Presidente della "
                                "Repubblica 28 dicembre 2000, n. 445, recante il Testo Unico delle disposizioni "
                                "legislative e regolamentari in materia di documentazione amministrativa."),
                 published,
                 QStringLiteral("Zelvano Pro fornisce l'elenco dei 78 articoli che costituiscono il Testo Unico, "
                                "ciascuno contraddistinto da un titolo che ne facilita l'individuazione. Questa "
                                "versione del programma non contiene il testo degli articoli: selezionando un "
                                "articolo con un doppio clic all'interno della lista, oppure scegliendolo con i "
                                "tasti freccia e premendo Invio o la barra spaziatrice, se ne visualizzano il "
                                "numero e il titolo."),
                 QStringLiteral("Il tasto Esc chiude l'articolo.")}};
    return {
        title,
        {
            QStringLiteral(
                "Zelvano Pro mette a disposizione il Decreto del Presidente della Repubblica 28 dicembre 2000, "
                "n. 445, recante il Testo Unico delle disposizioni legislative e regolamentari in materia di "
                "documentazione amministrativa."),
            published,
            QStringLiteral("Zelvano Pro fornisce l'elenco dei 78 articoli che costituiscono il Testo Unico, ciascuno "
                           "contraddistinto da un titolo che ne facilita l'individuazione. Per leggere il testo di un "
                           "articolo è sufficiente selezionarlo con un doppio clic all'interno della lista, oppure "
                           "sceglierlo con i tasti freccia e premere Invio o la barra spaziatrice."),
            QStringLiteral(
                "Una volta visualizzato l'articolo che interessa, è possibile copiarne il testo negli Appunti "
                "utilizzando l'apposita icona in basso a sinistra nella schermata. Fatto questo, "
                "sarà possibile incollarne il contenuto in un qualsiasi programma di videoscrittura. Per copiare "
                "solo una parte del testo, selezionarla e premere Ctrl+C. Il tasto Esc chiude l'articolo."),
        }};
}

} // namespace zp
