// The completion chime, in a module of its own: the audio libraries it pulls
// in cost the program's start-up several milliseconds, so the program loads
// this module only when the first sound is played.

#include <QCoreApplication>
#include <QSoundEffect>
#include <QUrl>

// At global scope and outside the extern "C" function, where the resource
// initialiser is declared with the linkage it was defined with.
static void 载入提示音资源() { Q_INIT_RESOURCE(chime); }

namespace {

QSoundEffect* 新提示音() {
    载入提示音资源();
    // Owned by the application, so it goes before the audio back end does.
    auto* 效果 = new QSoundEffect(QCoreApplication::instance());
    效果->setSource(QUrl(QStringLiteral("qrc:/sounds/done.wav")));
    效果->setVolume(0.8f);
    return 效果;
}

}  // namespace

extern "C" Q_DECL_EXPORT void lanshu_play_chime() {
    static QSoundEffect* 提示音 = 新提示音();
    提示音->stop();
    提示音->play();
}
