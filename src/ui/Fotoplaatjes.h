// The small pictures of the photo list, made on worker threads: from the photo's thumbnail when
// the thumbnail cache says it is current, else from the photo itself decoded at reduced scale.
// Each picture is reported as it is done, so the list fills in while the user already works.
#pragma once
#include <QImage>
#include <QObject>
#include <QString>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace velmora::ui {

class Fotoplaatjes : public QObject {
    Q_OBJECT
public:
    // breedte x hoogte: the box a picture fits in, in logical pixels, with the screen's pixels
    // per logical pixel.
    Fotoplaatjes(int breedte, int hoogte, double verhouding, QObject* parent = nullptr);
    ~Fotoplaatjes() override;  // waits for the pictures being made
    Fotoplaatjes(const Fotoplaatjes&) = delete;
    Fotoplaatjes& operator=(const Fotoplaatjes&) = delete;

    // The pictures wanted, the first first: the photos `namen` of the folder `map` (ending in
    // "\"). Wishes not yet started are dropped; a photo whose file has not changed since its
    // picture was made is not made again.
    void Wens(const std::string& map, const std::vector<std::string>& namen);
    // Waits until every wish is done (for tests and benchmarks); their signals are then posted.
    void WachtTotKlaar();

signals:
    // The picture of the photo at this path (the program's own form of the path, as in Wens);
    // a photo that cannot be read gets none.
    void Gemaakt(const QString& pad, const QImage& plaatje);

private:
    struct Partij;  // one wish: the folder and its thumbnail cache
    struct Taak {
        std::shared_ptr<Partij> partij;
        std::string naam;
    };
    void Werk();
    QImage Maak(Partij& partij, const std::string& naam);

    const int breedte_, hoogte_;
    const double verhouding_;
    std::mutex slot_;
    std::condition_variable wakker_, klaar_;
    std::deque<Taak> wachtrij_;
    int bezig_ = 0;
    bool stop_ = false;
    // The file each picture was made from, by path: its length and write time.
    std::map<std::string, std::pair<std::int64_t, std::int64_t>> gemaakt_;
    std::vector<std::thread> werkers_;
};

}  // namespace velmora::ui
